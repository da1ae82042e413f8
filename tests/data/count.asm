; Counts A up for ever; COUNT is the address of the branch back.
        ORG   $1000
START   LDA   #0
COUNT   INCA
        BRA   COUNT
        END   START
