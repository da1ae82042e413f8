; hello.asm - a first Quor program: it prints a greeting on the console three times.
;
;   quor asm examples/hello.asm
;
; The register presets below tell the emulator where to start and where the stack is.

Quor_PC     EQU     start               ; start here
Quor_S      EQU     $8000               ; the stack grows down from $8000
times       EQU     3                   ; constants take EQU

            ORG     $1000
start:      LDB     #times              ; B counts the greetings
again:      LDX     #message            ; X walks through the text
            BSR     print
            DECB
            BNE     again
done:       BRA     done                ; the end: wait here

; print: writes the zero-terminated text at X on the console.
print       PROC
next_char:  LDA     ,X+                 ; labels inside a PROC are its own
            BEQ     finished
            QUORCHAROUT                 ; A goes to the console (13 adds a line feed)
            BRA     next_char
finished:   RETP                        ; RTS, and the procedure ends here

message:    FCC     "Hello from Quor-ish!"
            DB      13, 0

            QUORPRINT "Program from $", TOHEX(start, 4), " to $", TOHEX(* - 1, 4), ", ", * - start, "bytes"
