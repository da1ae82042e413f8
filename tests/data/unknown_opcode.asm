; Runs into a byte that is not an instruction.
        ORG   $2000
        FCB   $15
        END   $2000
