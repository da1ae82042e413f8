; Included twice by main_with_include.asm.
        DB      part, part * 2
part    DEFL    part + 1
        LDA     #part
