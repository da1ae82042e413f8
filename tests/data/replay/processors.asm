; Identifiers that are keywords for one processor only: the items of the same lines change
; when the processor does.
        ORG     $3000
E       EQU     5
W       EQU     6
        LDA     #E + W
        QUORSETCPU "6309"
        LDQ     #1
        TFR     A,E
        ADDW    #$1234
        QUORSETCPU "6809"
        LDB     #E
        LDX     #W
done    BRA     done
