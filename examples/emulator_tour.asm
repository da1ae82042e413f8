; emulator_tour.asm - the emulator pages at work. Assemble then Emulate, click the terminal on
; the Emulator page and type: every key comes back. The memory window "Counter" shows the busy
; loop's count ticking, the profiled lines carry their figures in the editor's margin (View,
; Toggle Profile), and breakpoint tab 1 stops the run when you type 5.
; emulator_tour.def turns the assembled bytes back into source on the Velka page.

Quor_PC     EQU     start               ; the emulator starts here
Quor_S      EQU     $8000               ; and the stack grows down from $8000

counter     EQU     $0400               ; a 16-bit count, shown in a memory window of its own
            QUORMEM counter, "Counter", 8

            ORG     $1000
start:      LDX     #greeting
            BSR     print
            CLR     counter
            CLR     counter+1
wait:       QUORCHARIN                  ; a key in A, or Z set when none is waiting
            BEQ     busy
echo:       QUORCHAROUT                 ; every key goes back to the terminal
            BRA     wait

            PROFILE = 1                 ; the busy loop's lines get profile figures
busy:       LDD     counter
            ADDD    #1
            STD     counter
            PROFILE = 0
            BRA     wait

; print: writes the zero-terminated text at X on the terminal.
print:      LDA     ,X+
            BEQ     printed
            QUORCHAROUT
            BRA     print
printed:    RTS

greeting:   FCC     "Type here: every key comes back."
            DB      13, 0

            ; Breakpoint tab 1 runs at echo and stops the run when the key is "5".
            QUORDATABREAKPOINT 1, "a = $35", echo
