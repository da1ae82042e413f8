; Includes the same source twice; its items are read for each inclusion.
        ORG     $4000
part    DEFL    1
        INCLUDE "included.asm"
        INCLUDE "included.asm"
        BNE     far
        DS      200
far     LDX     ,Y++
        LDD     [far, PCR]
        END
