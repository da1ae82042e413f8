; Jumps into bytes that were planted as data.
        ORG   $1000
START   JMP   TABLE
TABLE   FCB   $12, $12
        END   START
