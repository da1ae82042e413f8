; Statements recorded under one processor are not replayed under another: the first pass
; selects the 6309, the later ones keep the 6809.
        ORG     $1000
        BRA     ahead
        IF      ahead == 0
        QUORSETCPU "6309"
        ENDIF
        TFR     A,B
        ASLD
        LDE     #1
        LDA     #2
        DS      100
ahead   NOP
        QUORSETCPU "6809"
