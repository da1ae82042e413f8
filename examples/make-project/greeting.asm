; greeting.asm - prints a greeting DELAY times (DELAY comes from the Makefile: -D DELAY=n).
Quor_PC     EQU     start
            ORG     $1000
start:      LDB     #DELAY
again:      LDX     #text
            BSR     puts
            DECB
            BNE     again
halt:       BRA     halt

            INCLUDE "console.inc"

text:       FCC     "Hello from make!"
            DB      13, 0
