        ORG $1000
        LDA #$12
        ORG $FFFE
        DW $1000
