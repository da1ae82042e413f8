; Register presets from symbols, and a short program that uses them.
Quor_S  EQU   $0F00
QuorX   EQU   $1234
QUOR_DP EQU   $20
        ORG   $1000
START   LDA   #$42
        PSHS  A
IDLE    BRA   IDLE
        END   START
