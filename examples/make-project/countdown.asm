; countdown.asm - counts down from 9 to 0 on the console.
Quor_PC     EQU     start
            ORG     $2000
start:      LDB     #'9'
again:      STB     digit
            LDX     #digit
            BSR     puts
            DECB
            CMPB    #'0'
            BHS     again
halt:       BRA     halt

            INCLUDE "console.inc"

digit:      DB      0, 13, 0
