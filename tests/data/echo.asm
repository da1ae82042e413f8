; Echoes the keys it reads in upper case until a full stop arrives.
        ORG   $1000
GETKEY  QUORCHARIN
        BEQ   GETKEY
        CMPA  #'.'
        BEQ   FINISH
        CMPA  #'a'
        BLO   SHOW
        SUBA  #$20
SHOW    QUORCHAROUT
        BRA   GETKEY
        ORG   $1100
FINISH  NOP
        END   GETKEY
