; 6309 instructions without selecting the processor in the source.
        ORG   $1000
START   LDW   #$1234
IDLE    BRA   IDLE
        END   START
