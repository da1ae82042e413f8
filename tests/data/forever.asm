; An UNTIL that never becomes true.
        REPEAT
        UNTIL 0
