; a synthetic source whose sizes settle slowly
put         MACRO(value, count)
            LDA     #value
            LDB     #count
            MEND
; block 0: code whose sizes settle slowly
            ORG     $2000
            CMPA    #15    ; compare
            LDX     7,Y
            RTS
            DB      157, $31, "text"
            BNE     b0_1
b0_0  LDB     #75
            BNE     b0_3
b0_1:
            LDA     #$83
            CMPA    #94    ; compare
            LDA     #$66
b0_2:
            STA     ,X+
            LDX     b0_39

            LDX     b0_29
            BPL     b0_5
            JSR     b0_23
            BNE     b0_5
            STA     ,X+
            LDX     9,Y
            STA     ,X+
            LDX     12,Y
            STA     ,X+
            STB     b0_39
            CMPA    #55    ; compare
            ; a comment
            STA     ,X+
            STA     ,X+
            STA     ,X+
            ; a comment
            STA     ,X+
b0_3:
            STA     ,X+
            ; a comment
            CMPA    #36    ; compare
            BRA     b0_3
            LDX     3,Y
            put(78, 1)
            CMPA    #64    ; compare
            STA     ,X+
            LDA     #$15
            STA     ,X+
            STA     ,X+
b0_4  LDB     #101
            ; a comment
            ; a comment
            LDA     #$60
            LDA     #$79
            LDX     b0_58
            LDA     #$10
            CMPA    #90    ; compare
            LDX     8,Y
            ; a comment
            CMPA    #74    ; compare
b0_5  LDB     #52
            BCC     b0_7
            LDA     #$80
            BNE     b0_7
            RTS
            DB      54, $46, "text"
b0_6  LDB     #42
            ; a comment
b0_7:
            ADDD     b0_10

            LDA     b0_25
            CMPA    #32    ; compare

            ; a comment
            LDA     #$40
            BRA     b0_7
            JSR     b0_40
            CMPA    #78    ; compare
            put(100, 1)
            LDX     0,Y
            STA     ,X+
            LDX     14,Y
            ; a comment
            CMPA    #89    ; compare
            put(31, 4)
b0_8  LDB     #63
            ; a comment
            CMPA    #10    ; compare
            STA     ,X+
            LDX     6,Y
            BCC     b0_11
            ADDD     b0_29
            BPL     b0_10

            ; a comment
            LDX     9,Y
            BRA     b0_8
            LDX     15,Y
            LDA     #$86
            BRA     b0_8
            LDX     2,Y
            LDX     5,Y
            BRA     b0_8
            BCC     b0_11
            CMPA    #30    ; compare
            JSR     b0_49
            ; a comment
            JSR     b0_47
            RTS
            DB      154, $50, "text"
            LDA     #$48
            CMPA    #47    ; compare
            LDX     10,Y
            LDA     #$97
            LDX     7,Y
b0_9:
b0_10:
            LDA     #$34
            RTS
            DB      25, $74, "text"
            BRA     b0_10

            CMPA    #62    ; compare
b0_11:
            LDA     #$16
            LDA     #$17
            JSR     b0_33
b0_12  LDB     #2
            LDA     #$72
            ADDD     b0_54
            ; a comment
b0_13  LDB     #45
            STA     ,X+
            LDX     4,Y
            LDA     b0_52
            LDA     #$44
            ADDD     b0_63
            CMPA    #96    ; compare

            BNE     b0_15
            put(111, 7)
            LDA     b0_42
b0_14:
            STA     ,X+
            LDA     b0_55
            RTS
            DB      120, $29, "text"
            BRA     b0_14
            LDA     #$31
            CMPA    #67    ; compare
            ADDD     b0_68
            LDA     b0_53

            LDX     2,Y
            CMPA    #94    ; compare
b0_15  LDB     #0
            STB     b0_73
            LDX     b0_27

            LDA     #$65
            CMPA    #19    ; compare
            CMPA    #2    ; compare

            BRA     b0_15
            CMPA    #20    ; compare
            STB     b0_70
            put(45, 0)
            LDX     4,Y
            LDA     #$56
b0_16  LDB     #195
            BCC     b0_18
            BRA     b0_16
            LDA     #$76
            JSR     b0_45
            LDX     1,Y
b0_17:
            STB     b0_25
            LDA     #$85
            STB     b0_65

            LDA     #$98
b0_18:
            LDX     15,Y
            BCC     b0_20
            BRA     b0_18
            CMPA    #16    ; compare
            CMPA    #78    ; compare
            LDA     b0_41
            LDA     #$88
            LDX     12,Y
b0_19  LDB     #14
            CMPA    #62    ; compare
            CMPA    #95    ; compare
b0_20:
            LDA     #$31
            LDX     b0_43
            STA     ,X+
            BRA     b0_20
b0_21  LDB     #163

            CMPA    #43    ; compare
            ; a comment
            LDA     #$73
            CMPA    #20    ; compare
            ADDD     b0_49
            JSR     b0_68
            LDA     #$40
b0_22  LDB     #233
            CMPA    #23    ; compare
            RTS
            DB      19, $17, "text"
            LDA     #$96
            CMPA    #96    ; compare
            LDX     4,Y
            STA     ,X+
            STA     ,X+
            CMPA    #96    ; compare
            BRA     b0_22
            BRA     b0_22
            LDA     #$94
b0_23  LDB     #36
            ADDD     b0_76
            CMPA    #90    ; compare
            ; a comment
b0_24  LDB     #246
            ; a comment
            STA     ,X+
            CMPA    #40    ; compare
            STA     ,X+
            LDX     2,Y
            STA     ,X+
            BPL     b0_27
            ; a comment
            LDA     #$62
            STA     ,X+
            LDX     2,Y
            STA     ,X+
            ADDD     b0_71
            CMPA    #19    ; compare
            LDX     7,Y

            LDA     #$16
            STA     ,X+
            LDA     #$40
            BRA     b0_24
            LDX     6,Y
            LDX     8,Y
b0_25:
            CMPA    #73    ; compare

            CMPA    #22    ; compare
b0_26  LDB     #208
            CMPA    #38    ; compare
            BRA     b0_26
            STB     b0_85
            ; a comment
            LDX     2,Y
b0_27  LDB     #38
b0_28  LDB     #139
            JSR     b0_84
            LDA     #$91
            put(102, 0)
            LDA     #$86

            LDA     #$86
            LDA     #$36
            LDA     #$40
            RTS
            DB      29, $39, "text"
            LDX     1,Y
            CMPA    #2    ; compare
            put(86, 7)

            STA     ,X+
            STA     ,X+
            LDX     6,Y
            STA     ,X+
            RTS
            DB      122, $28, "text"
            JSR     b0_54
            BRA     b0_28
            LDX     b0_79
            put(3, 1)
            BRA     b0_28
            LDX     6,Y
b0_29:
            ADDD     b0_84
            CMPA    #91    ; compare
            BCC     b0_31
            CMPA    #43    ; compare
            LDA     #$34
            LDA     #$52
            STA     ,X+
            LDX     b0_58
            CMPA    #26    ; compare
            LDA     b0_32
            LDA     #$37
            STB     b0_78
            BEQ     b0_32
            LDA     #$75
            BCC     b0_32
            STA     ,X+
            LDX     11,Y
            CMPA    #87    ; compare
            CMPA    #73    ; compare
            STA     ,X+
            LDX     3,Y
b0_30:
            LDA     #$91
            BRA     b0_30
            put(74, 0)
            put(4, 5)
            LDX     0,Y
            ADDD     b0_71
            STB     b0_65
            LDX     9,Y
            ; a comment
            STA     ,X+
            LDX     13,Y
            ; a comment
            BCC     b0_33
            ; a comment
            STB     b0_64
b0_31:
            LDX     13,Y
            LDX     5,Y
            LDA     b0_66
            BRA     b0_31
            CMPA    #11    ; compare
            LDA     b0_67
            LDA     #$68
            ; a comment
            LDA     b0_63
            LDX     8,Y
            LDA     b0_79
b0_32  LDB     #151
            LDX     1,Y
            RTS
            DB      70, $32, "text"
            LDA     #$82
            LDA     #$17
            CMPA    #74    ; compare
            JSR     b0_58
            STA     ,X+
            STA     ,X+
            LDA     #$40
            RTS
            DB      189, $20, "text"
            ; a comment
            LDA     #$63
            LDA     #$45
            LDA     #$92
            LDX     b0_60

            CMPA    #84    ; compare
            LDA     #$78
            LDA     #$64
            LDX     12,Y
            CMPA    #62    ; compare
            LDX     7,Y
b0_33  LDB     #151
            LDA     #$51
            LDX     9,Y
            BCC     b0_36
            ; a comment
            STA     ,X+
            ; a comment
            CMPA    #39    ; compare
            CMPA    #75    ; compare
            CMPA    #61    ; compare
            CMPA    #89    ; compare

            put(41, 3)
            LDX     b0_39
            LDX     10,Y
            BRA     b0_33
            LDA     b0_80
            LDA     #$46
            BRA     b0_33
            LDX     14,Y
            STB     b0_37
            RTS
            DB      153, $89, "text"

            LDA     #$79
            LDA     #$29
b0_34:
            CMPA    #6    ; compare
            LDA     #$94
            LDX     2,Y
            BRA     b0_34
b0_35:
b0_36  LDB     #108
            CMPA    #98    ; compare
b0_37:
            STB     b0_70
            CMPA    #74    ; compare
            CMPA    #49    ; compare

            LDX     b0_95
            LDA     #$85
            LDA     #$83
b0_38  LDB     #34
            LDA     b0_69

            LDX     0,Y
            STB     b0_81
            LDA     #$40
            LDA     b0_90
            CMPA    #81    ; compare
            CMPA    #73    ; compare
            BCC     b0_40
            STA     ,X+
b0_39  LDB     #153
b0_40:
            CMPA    #33    ; compare
            CMPA    #0    ; compare
            BPL     b0_42
            LDX     b0_54
            LDX     14,Y
b0_41:
            put(52, 5)
            CMPA    #27    ; compare
            STB     b0_64
            STA     ,X+

            LDA     #$25
            LDX     b0_89
            BCC     b0_43
            LDX     6,Y
            LDA     #$45
            STA     ,X+
            LDX     3,Y
b0_42  LDB     #129
            STA     ,X+
            ; a comment
            CMPA    #1    ; compare
            BPL     b0_45
            BPL     b0_44
            CMPA    #50    ; compare
            CMPA    #81    ; compare
            LDA     #$12
            CMPA    #75    ; compare
            CMPA    #42    ; compare
            RTS
            DB      43, $31, "text"
            BEQ     b0_44
            BPL     b0_45
            LDX     8,Y
            CMPA    #14    ; compare
            CMPA    #64    ; compare
            STA     ,X+
b0_43:
            STA     ,X+
            LDX     1,Y

            JSR     b0_71
b0_44:
            LDX     9,Y
            CMPA    #14    ; compare
            ; a comment
            put(81, 6)
            STA     ,X+
            LDA     #$13
            BEQ     b0_47
b0_45  LDB     #251
            LDX     b0_78
            LDX     1,Y
            ADDD     b0_68
            LDX     10,Y
            CMPA    #23    ; compare
            BRA     b0_45
            LDX     3,Y
            BRA     b0_45
b0_46  LDB     #209
            BNE     b0_48
            LDA     #$41
            CMPA    #7    ; compare
b0_47  LDB     #121
            LDX     b0_76
            CMPA    #30    ; compare
            CMPA    #49    ; compare
            CMPA    #11    ; compare
            ; a comment
            STA     ,X+
            BRA     b0_47
            BRA     b0_47
b0_48:
            LDX     10,Y
            LDX     2,Y
            CMPA    #10    ; compare
            RTS
            DB      239, $81, "text"
            LDA     b0_63
            CMPA    #65    ; compare
            CMPA    #92    ; compare
            JSR     b0_82
            LDA     #$87
            STB     b0_95
            STA     ,X+
            STB     b0_56
            put(0, 0)
            CMPA    #74    ; compare
            LDA     #$17
            CMPA    #1    ; compare
            ; a comment
            STB     b0_70
b0_49  LDB     #68
            LDA     #$40
            LDX     b0_53
            LDA     #$24
            LDA     #$65
            STA     ,X+
            BRA     b0_49
            BCC     b0_52
            STB     b0_65
            STA     ,X+
            RTS
            DB      242, $91, "text"
            LDX     2,Y
            LDA     #$66
            CMPA    #67    ; compare
            LDX     0,Y
            LDA     #$63
            JSR     b0_60
            LDA     b0_66
            BRA     b0_49
b0_50  LDB     #209
b0_51  LDB     #223
            RTS
            DB      159, $49, "text"
            CMPA    #96    ; compare
            BNE     b0_54
            LDA     #$51
            LDA     #$23
            BRA     b0_51
            CMPA    #13    ; compare
            STA     ,X+

            CMPA    #65    ; compare
            put(1, 6)
            RTS
            DB      53, $83, "text"
            LDA     b0_101
            ; a comment
            CMPA    #25    ; compare
            ; a comment
            STA     ,X+
            LDX     12,Y
            BNE     b0_54
            LDA     #$42
            LDA     #$45
            LDA     #$75
            RTS
            DB      86, $19, "text"
            RTS
            DB      67, $66, "text"
            LDA     #$38
            LDA     #$86
            LDA     #$12
            LDA     #$39
            LDX     15,Y
            BRA     b0_51
            BRA     b0_51
            STA     ,X+
            CMPA    #89    ; compare
            LDX     14,Y
            LDA     #$53
            LDX     7,Y
            LDX     2,Y
            LDA     #$41
            STB     b0_100
            LDX     14,Y
            LDA     #$21
            CMPA    #23    ; compare
            STA     ,X+
            BEQ     b0_54
            ; a comment
            LDX     9,Y
            STB     b0_81
b0_52:
b0_53:
b0_54  LDB     #170
            CMPA    #72    ; compare
            STA     ,X+
            ; a comment
            LDX     1,Y
            LDX     10,Y
            ; a comment
            ; a comment
            ; a comment
            LDX     7,Y
            STA     ,X+
            STA     ,X+
b0_55  LDB     #147
            ; a comment
            STA     ,X+
            LDX     7,Y
            CMPA    #0    ; compare
b0_56:
            LDA     #$27
            ; a comment
            ; a comment
            LDA     #$84
            CMPA    #12    ; compare
b0_57:
            BRA     b0_57
            ; a comment
            CMPA    #36    ; compare
            ; a comment
            LDX     0,Y
            CMPA    #4    ; compare
            JSR     b0_64
            BNE     b0_60
b0_58:
            CMPA    #66    ; compare
b0_59:
            LDX     1,Y
            BRA     b0_59
            LDA     #$96
            CMPA    #62    ; compare
            LDX     9,Y
            JSR     b0_79
            JSR     b0_67

b0_60  LDB     #207
            LDA     b0_107
b0_61  LDB     #161
            STA     ,X+
            LDX     7,Y
            RTS
            DB      76, $53, "text"
            LDA     #$50
            CMPA    #46    ; compare
            ; a comment
            STB     b0_75
            JSR     b0_71
            RTS
            DB      177, $46, "text"
            ADDD     b0_74
            LDX     3,Y
            STB     b0_80
            LDX     b0_90
            CMPA    #79    ; compare
            CMPA    #80    ; compare
b0_62  LDB     #135
            LDX     12,Y
            STA     ,X+
b0_63  LDB     #30
            STA     ,X+
            BRA     b0_63
            LDX     0,Y
b0_64  LDB     #151
            CMPA    #77    ; compare
            BRA     b0_64
            LDX     b0_76
            BRA     b0_64
            CMPA    #15    ; compare
            put(57, 4)
            LDA     #$53
            BRA     b0_64
            LDA     #$16
            LDA     #$49
            BPL     b0_66
            ; a comment
            ADDD     b0_67
            CMPA    #49    ; compare
b0_65:
            CMPA    #56    ; compare
            LDX     11,Y
            STA     ,X+
            LDX     0,Y
            LDA     #$21
            LDX     5,Y
            CMPA    #68    ; compare
            ; a comment
            STA     ,X+
            CMPA    #47    ; compare
            LDA     #$47
            CMPA    #60    ; compare
            RTS
            DB      195, $97, "text"
            LDA     #$48
            STB     b0_98
            BRA     b0_65
            RTS
            DB      109, $41, "text"
            put(79, 0)
            STB     b0_103
            CMPA    #36    ; compare
b0_66  LDB     #248
            RTS
            DB      38, $58, "text"
            CMPA    #1    ; compare
b0_67  LDB     #22
            LDA     #$82
            ; a comment
            ; a comment
            BRA     b0_67
            LDA     #$36
            LDX     3,Y
            LDX     9,Y
            CMPA    #25    ; compare
            RTS
            DB      114, $34, "text"
            CMPA    #72    ; compare
            LDA     #$80
            LDX     2,Y
            ; a comment
            LDA     #$45
            STA     ,X+
            LDA     #$18
            put(22, 7)
            BRA     b0_67
            CMPA    #94    ; compare
            ADDD     b0_103
            CMPA    #26    ; compare
            LDA     #$62
            CMPA    #1    ; compare
            STA     ,X+
            LDA     #$93
            put(96, 1)
            STA     ,X+
            BRA     b0_67

            RTS
            DB      236, $48, "text"
            CMPA    #73    ; compare
            CMPA    #55    ; compare
b0_68:
            ; a comment
            JSR     b0_127
            LDA     #$62
            RTS
            DB      217, $22, "text"
            STA     ,X+
b0_69  LDB     #237
            STB     b0_76
            STA     ,X+
            JSR     b0_120
b0_70:
            LDX     8,Y
            CMPA    #16    ; compare
            CMPA    #81    ; compare
            CMPA    #80    ; compare
            LDA     #$88
            LDX     b0_100
            ; a comment
            CMPA    #16    ; compare
            CMPA    #2    ; compare
b0_71  LDB     #191
            LDA     b0_105
            LDA     #$38
            STA     ,X+
            ; a comment
            LDX     0,Y
            STA     ,X+
            put(48, 7)
            CMPA    #78    ; compare
b0_72  LDB     #124
            LDX     b0_77
            CMPA    #55    ; compare
            LDX     15,Y
            BRA     b0_72
            STA     ,X+
            ; a comment
            CMPA    #94    ; compare
            JSR     b0_85
            STA     ,X+
            ; a comment
            LDX     14,Y
            STA     ,X+
            JSR     b0_113
            STA     ,X+
            CMPA    #38    ; compare
            CMPA    #91    ; compare
            STB     b0_87
            LDA     #$89
            CMPA    #36    ; compare


            CMPA    #16    ; compare
            JSR     b0_113
            LDX     4,Y
            RTS
            DB      58, $39, "text"
            BRA     b0_72
            BRA     b0_72
            BRA     b0_72
            STA     ,X+
            LDX     13,Y
            CMPA    #97    ; compare
            LDA     #$31
            LDX     14,Y
            STA     ,X+
            BRA     b0_72
            LDA     #$92
            CMPA    #15    ; compare
            BEQ     b0_75
            LDX     4,Y
            ADDD     b0_126
            JSR     b0_132
b0_73:
            ; a comment
            JSR     b0_79
            LDX     10,Y
            LDX     14,Y
b0_74:
            LDA     b0_90
            LDA     #$59
            BPL     b0_76
            CMPA    #39    ; compare
            BCC     b0_76
            ; a comment
            STA     ,X+
            LDA     #$27
            STA     ,X+
            ; a comment
b0_75  LDB     #91
            LDA     #$11
            LDX     15,Y
            STA     ,X+
            STA     ,X+
            BRA     b0_75
            LDX     b0_87
            STA     ,X+
            LDA     b0_110
b0_76:
            STA     ,X+
            STA     ,X+
            CMPA    #45    ; compare
b0_77  LDB     #56
            LDX     6,Y
b0_78  LDB     #230
            LDA     #$84
            BPL     b0_80
            STA     ,X+
            ; a comment
            RTS
            DB      197, $88, "text"
            CMPA    #32    ; compare
            STA     ,X+
            LDA     #$30
b0_79  LDB     #27
            CMPA    #58    ; compare
            LDA     b0_124
            BNE     b0_81
            CMPA    #92    ; compare
            put(30, 3)
            CMPA    #98    ; compare
            ADDD     b0_129
            BEQ     b0_82
            BRA     b0_79
            LDA     #$70
            LDA     b0_115
            JSR     b0_105
            ; a comment
            LDX     6,Y
            LDA     #$37
            BRA     b0_79
            LDA     #$80
            BPL     b0_82

            BRA     b0_79
b0_80  LDB     #170
            ; a comment

            LDX     7,Y
            STA     ,X+
            LDX     4,Y
            CMPA    #44    ; compare
            LDA     #$48
            BRA     b0_80
            CMPA    #87    ; compare
            LDX     12,Y
            LDA     #$16
            LDA     b0_112
            STA     ,X+
            CMPA    #14    ; compare
b0_81  LDB     #165
            BCC     b0_83
            LDA     #$78
            STB     b0_121
            put(121, 6)
            LDA     #$60
            LDX     b0_116
            LDA     #$14
            LDA     #$48
            LDA     #$72
b0_82  LDB     #215
            RTS
            DB      192, $45, "text"
            BRA     b0_82
            LDA     #$75
            BRA     b0_82
            BRA     b0_82
            put(107, 6)
            CMPA    #85    ; compare
            BRA     b0_82
            LDX     14,Y
            CMPA    #75    ; compare
            LDX     b0_137
b0_83:
            LDA     #$89
            STB     b0_123
            LDA     #$27
            CMPA    #18    ; compare
            LDA     #$46
            BRA     b0_83
            RTS
            DB      123, $47, "text"
b0_84  LDB     #2
            CMPA    #79    ; compare
            BRA     b0_84
            LDX     b0_118
            ; a comment
            STB     b0_143
            JSR     b0_102
b0_85  LDB     #6

            ; a comment
b0_86  LDB     #96
            RTS
            DB      155, $18, "text"
            BCC     b0_88
            LDX     15,Y
            LDX     14,Y
            ADDD     b0_131
            CMPA    #38    ; compare
b0_87  LDB     #13
            CMPA    #28    ; compare
            LDA     #$85
            STA     ,X+
b0_88:

b0_89:
            CMPA    #87    ; compare
            CMPA    #51    ; compare
            BRA     b0_89
            CMPA    #47    ; compare
            CMPA    #51    ; compare
b0_90:
            BRA     b0_90
            STB     b0_135
            STA     ,X+
            ; a comment
            ; a comment
            STB     b0_135
            CMPA    #17    ; compare
            LDA     #$78
            LDA     #$87
b0_91  LDB     #132
            LDX     b0_134
            BCC     b0_93
            BRA     b0_91
            STA     ,X+
            STA     ,X+
            LDA     #$86
            LDX     3,Y
            STB     b0_127
            ; a comment
            LDA     #$21

            STB     b0_141
            CMPA    #56    ; compare
            CMPA    #4    ; compare
            LDX     4,Y
            LDA     #$15
            LDA     #$91
            CMPA    #50    ; compare
            ; a comment
            LDA     #$90
            STA     ,X+
            CMPA    #22    ; compare
            ADDD     b0_106

b0_92  LDB     #201
            ADDD     b0_148
            CMPA    #51    ; compare
            LDX     5,Y
            CMPA    #46    ; compare
            LDA     #$60
            LDA     b0_116
            LDX     b0_146
            CMPA    #71    ; compare
            CMPA    #93    ; compare
            CMPA    #47    ; compare
            LDX     10,Y
            ; a comment

            LDX     5,Y
            RTS
            DB      157, $22, "text"
            LDA     #$25
            BEQ     b0_94
            STA     ,X+
            LDA     #$26
            LDA     #$13
            BRA     b0_92
            LDX     9,Y
            LDX     12,Y
            BCC     b0_94
            STA     ,X+
b0_93  LDB     #201
            LDA     b0_102
            CMPA    #43    ; compare
            LDX     15,Y
            JSR     b0_123
b0_94:
            LDA     #$19
            LDX     14,Y
            CMPA    #77    ; compare
            JSR     b0_117
            BNE     b0_97
b0_95  LDB     #13
            CMPA    #98    ; compare
            BPL     b0_98
            BRA     b0_95
            ; a comment
            CMPA    #27    ; compare
            LDX     3,Y
            ; a comment
            ; a comment
            LDA     #$43
            LDA     #$86
            CMPA    #70    ; compare
            STA     ,X+
            LDA     #$55
            STA     ,X+
b0_96  LDB     #154
            LDX     5,Y
b0_97  LDB     #29
            CMPA    #52    ; compare
            STA     ,X+
            BRA     b0_97
            LDA     #$66
            LDX     3,Y
            BRA     b0_97
            STB     b0_143
            LDA     #$76
            LDX     11,Y
            LDA     #$37
            put(42, 6)
            STA     ,X+
            put(57, 6)
            LDA     #$94
            LDA     #$93
            CMPA    #60    ; compare
            BPL     b0_100
            STA     ,X+
            ADDD     b0_104
b0_98  LDB     #186
            STA     ,X+
            LDA     #$20
            CMPA    #24    ; compare
            ADDD     b0_112
            LDA     #$20

b0_99:
            CMPA    #80    ; compare
            RTS
            DB      218, $98, "text"
            LDA     #$27
            RTS
            DB      100, $89, "text"
            CMPA    #22    ; compare
            STB     b0_108
b0_100  LDB     #44
b0_101:
            CMPA    #74    ; compare
            LDA     b0_115
            BRA     b0_101
            LDA     #$56
            LDA     #$68
            STA     ,X+
            RTS
            DB      160, $30, "text"
b0_102  LDB     #97
b0_103  LDB     #148
            ADDD     b0_153
            LDA     #$48
            LDX     6,Y
            JSR     b0_153
            JSR     b0_161
            RTS
            DB      218, $25, "text"
b0_104  LDB     #100
            LDA     #$32
            BNE     b0_107
            LDX     b0_152
            CMPA    #30    ; compare
            ; a comment
            put(74, 7)
            BRA     b0_104
b0_105:
            RTS
            DB      209, $43, "text"
            CMPA    #50    ; compare
            LDX     6,Y
            CMPA    #30    ; compare
            CMPA    #20    ; compare
            LDA     #$51
            CMPA    #28    ; compare
            LDX     13,Y
            CMPA    #98    ; compare
b0_106  LDB     #253
            STA     ,X+
            LDX     2,Y
            LDX     4,Y
            STA     ,X+
            BPL     b0_109
            STA     ,X+
            LDA     #$93
            STA     ,X+
            STA     ,X+
            CMPA    #74    ; compare
            STB     b0_127
            CMPA    #57    ; compare
            LDX     14,Y
            ADDD     b0_127
            LDX     3,Y
            LDX     13,Y
            ADDD     b0_165
            CMPA    #31    ; compare
            BRA     b0_106
            CMPA    #53    ; compare
            LDA     #$34
            LDA     #$42
b0_107  LDB     #52
            LDA     #$22
            LDX     14,Y

            ; a comment
            CMPA    #24    ; compare
            LDA     #$31
            STA     ,X+
            LDA     #$95
b0_108  LDB     #125
            ; a comment
            BRA     b0_108
            CMPA    #97    ; compare
            BRA     b0_108
b0_109  LDB     #15
b0_110:
            LDX     9,Y
b0_111:
            LDX     10,Y
            BRA     b0_111
            LDA     #$38
            LDA     #$69
            LDA     #$89
            RTS
            DB      242, $49, "text"
            BCC     b0_113
            STA     ,X+
            LDA     #$16
            CMPA    #64    ; compare
            CMPA    #28    ; compare
            LDX     12,Y
            LDA     #$87
            RTS
            DB      227, $70, "text"
            LDA     #$79
            BEQ     b0_114
            LDX     1,Y
            CMPA    #49    ; compare
            LDA     b0_161
            CMPA    #67    ; compare
            CMPA    #13    ; compare
            BNE     b0_113
            ; a comment
            RTS
            DB      67, $22, "text"
            JSR     b0_142
            BNE     b0_114
b0_112  LDB     #166
b0_113  LDB     #190
            BRA     b0_113
            LDA     #$59
            LDX     3,Y
            BRA     b0_113
            LDX     12,Y
            STA     ,X+
            CMPA    #38    ; compare
b0_114:
b0_115:
            LDX     b0_125
b0_116:
            BRA     b0_116
            BRA     b0_116
            BRA     b0_116
            LDA     #$21
            BNE     b0_118
b0_117  LDB     #66
            CMPA    #91    ; compare
            LDX     2,Y
            LDA     b0_177
            LDX     12,Y
            BNE     b0_120
            JSR     b0_148
            put(24, 3)
            LDX     4,Y
            BEQ     b0_120
b0_118:
            LDA     #$10
            LDA     #$69
            CMPA    #92    ; compare
            STA     ,X+
            put(103, 5)
            CMPA    #66    ; compare
            CMPA    #86    ; compare
            CMPA    #36    ; compare
            ADDD     b0_128
            LDX     11,Y
            STB     b0_168
            BCC     b0_120
            LDA     #$76
            CMPA    #31    ; compare
            LDX     8,Y
            CMPA    #88    ; compare
            LDX     8,Y
            put(51, 4)
            CMPA    #98    ; compare
b0_119  LDB     #78
            LDA     #$41
            STA     ,X+
b0_120:
            STB     b0_134
            BRA     b0_120
            BRA     b0_120
            ; a comment
            STB     b0_134
            LDX     11,Y
            STA     ,X+
            STB     b0_130
            CMPA    #29    ; compare
            LDX     11,Y
            STA     ,X+
            CMPA    #80    ; compare
            LDA     #$12
            LDA     #$32
            STA     ,X+
            CMPA    #86    ; compare
b0_121:
            RTS
            DB      32, $59, "text"
            LDA     #$83
            LDA     #$39
            BRA     b0_121
            STA     ,X+
            STB     b0_137
            LDA     b0_179
b0_122:
            CMPA    #54    ; compare
b0_123  LDB     #184
            BPL     b0_125
            BRA     b0_123
            LDA     #$69
            CMPA    #36    ; compare
            JSR     b0_154
            BCC     b0_126
            CMPA    #94    ; compare

            RTS
            DB      143, $34, "text"

            LDX     13,Y
            ADDD     b0_138
            ADDD     b0_164
            LDA     #$18
            CMPA    #91    ; compare
            CMPA    #19    ; compare
b0_124:
            LDA     b0_131
b0_125  LDB     #1
            LDX     12,Y
            LDX     14,Y
            ; a comment
            ADDD     b0_131
            CMPA    #50    ; compare
            LDA     #$22
            LDA     #$90
            LDA     #$60
            ; a comment
b0_126  LDB     #191
            LDA     b0_140
            LDX     11,Y
            RTS
            DB      62, $83, "text"
            LDX     b0_132
            LDX     3,Y
            LDA     b0_163

            LDA     #$22
            STB     b0_143
            LDA     #$66
            LDA     #$39
            BCC     b0_128
            put(42, 1)
            LDX     4,Y
b0_127  LDB     #48
            CMPA    #80    ; compare
            LDA     #$24
b0_128:
            LDX     10,Y
            BRA     b0_128
            BNE     b0_131

            LDA     #$95
            CMPA    #28    ; compare
            CMPA    #8    ; compare
            LDA     b0_162
            BRA     b0_128
            ; a comment
            LDX     b0_188
            STB     b0_152
            RTS
            DB      187, $25, "text"

b0_129  LDB     #26
            STA     ,X+
            ; a comment
            LDX     11,Y
            LDA     #$19
            LDA     #$77
b0_130  LDB     #138
            STA     ,X+
            LDA     #$89
            LDX     b0_173
            CMPA    #48    ; compare
            CMPA    #1    ; compare
            LDA     #$17
            LDX     4,Y
            BRA     b0_130
            LDA     #$26
            STA     ,X+
            CMPA    #74    ; compare
            STA     ,X+
            STA     ,X+
            LDX     b0_155
            LDA     #$53
            ADDD     b0_181
            CMPA    #22    ; compare
            LDX     13,Y
            BRA     b0_130
            LDA     #$80
            BRA     b0_130
            LDA     b0_149
            STA     ,X+
b0_131  LDB     #207
            RTS
            DB      41, $23, "text"
            LDX     15,Y
            BRA     b0_131
            BRA     b0_131
            STA     ,X+
            STA     ,X+
            STA     ,X+
            ADDD     b0_179
            RTS
            DB      130, $95, "text"
            LDX     11,Y
            BRA     b0_131
            CMPA    #39    ; compare
            BNE     b0_134
b0_132  LDB     #204
            RTS
            DB      197, $66, "text"
            LDA     #$77
            RTS
            DB      198, $78, "text"
b0_133  LDB     #139
            STA     ,X+
            STA     ,X+
            LDX     1,Y
            LDA     #$20
            CMPA    #23    ; compare
            LDA     b0_137
            ; a comment
            ; a comment
            BRA     b0_133

            put(122, 6)
            LDX     3,Y
            CMPA    #57    ; compare
            CMPA    #94    ; compare
            BRA     b0_133
            CMPA    #15    ; compare
b0_134  LDB     #108
            JSR     b0_184
            ; a comment
            ; a comment
            LDX     5,Y
            BEQ     b0_136
b0_135  LDB     #33
            LDA     #$67
            BRA     b0_135
            LDA     b0_151
            CMPA    #67    ; compare
            LDX     b0_182
            JSR     b0_140
            ; a comment
b0_136:
            ; a comment
            RTS
            DB      75, $76, "text"
            ADDD     b0_148
            CMPA    #93    ; compare
            put(72, 3)
            CMPA    #59    ; compare
            BRA     b0_136
            JSR     b0_185
            ; a comment
            LDX     b0_185
            put(35, 3)
            ; a comment
            LDA     #$98
            LDX     11,Y
            LDX     2,Y
            put(69, 0)
            LDA     #$93
            LDX     1,Y
            STB     b0_159
            LDA     b0_139
            LDA     #$51
            LDA     b0_160
            LDA     #$80
            LDA     #$46
            LDX     14,Y
b0_137:
            LDX     0,Y
            CMPA    #73    ; compare
            LDX     13,Y
            STA     ,X+
b0_138  LDB     #160
            BCC     b0_140
            ; a comment
            ; a comment
            LDX     b0_173
            CMPA    #39    ; compare
b0_139  LDB     #198
            LDX     12,Y
            CMPA    #36    ; compare
            STA     ,X+

            LDA     b0_142
            STA     ,X+
            CMPA    #34    ; compare
            LDX     12,Y
            RTS
            DB      246, $17, "text"
            BNE     b0_141
b0_140  LDB     #53
            LDX     b0_170
            STA     ,X+
            LDA     #$40
            LDX     12,Y
            LDA     #$31
            LDA     #$95
            CMPA    #43    ; compare
            STA     ,X+
            LDA     #$14
b0_141  LDB     #99
b0_142  LDB     #54
            STA     ,X+
            BNE     b0_144
            CMPA    #27    ; compare
            CMPA    #59    ; compare
            LDA     #$93
            STA     ,X+
            STA     ,X+
            put(20, 6)
            ADDD     b0_171
            CMPA    #8    ; compare
            LDX     13,Y
            ; a comment
            STA     ,X+
            CMPA    #22    ; compare
            ADDD     b0_185
            STA     ,X+
            CMPA    #84    ; compare
            ; a comment
            LDX     15,Y
            ; a comment
b0_143:

            LDA     #$50
            BCC     b0_146
            CMPA    #30    ; compare
            STA     ,X+
            LDX     4,Y
            CMPA    #17    ; compare
            RTS
            DB      165, $83, "text"
            BRA     b0_143
            LDX     7,Y
            CMPA    #63    ; compare
            ADDD     b0_188
            BEQ     b0_146
            BNE     b0_145
            LDX     5,Y
b0_144  LDB     #173
            LDA     #$88
            LDX     2,Y
b0_145:
b0_146:
            BRA     b0_146
            LDA     #$33
b0_147  LDB     #135
            LDA     #$54
            ; a comment
            LDX     15,Y
b0_148  LDB     #255
            LDX     11,Y
            LDA     #$10
            LDA     #$70
            LDX     b0_180
            STA     ,X+
            BRA     b0_148
            CMPA    #16    ; compare
            LDX     9,Y
b0_149  LDB     #139
            ; a comment
            LDA     b0_157
            LDX     8,Y
            STA     ,X+
            CMPA    #47    ; compare
            CMPA    #41    ; compare
            LDX     10,Y
            CMPA    #9    ; compare
            put(121, 0)

            STA     ,X+
            CMPA    #17    ; compare
            LDA     b0_192
            LDX     13,Y
            LDA     #$61
            LDA     b0_188
b0_150:
            LDA     #$82
            JSR     b0_171
            put(67, 1)
            LDA     #$50
            LDA     #$26
            BPL     b0_152
            CMPA    #46    ; compare
            LDA     #$24
            JSR     b0_171
b0_151  LDB     #81
            ; a comment
            LDX     7,Y
            BPL     b0_153
            STB     b0_160
            LDA     #$83
            STB     b0_197

            put(70, 3)
            JSR     b0_197
            BCC     b0_154
            CMPA    #86    ; compare
            RTS
            DB      236, $91, "text"
            CMPA    #55    ; compare
            LDX     13,Y
            BPL     b0_153
            LDA     #$20
            LDA     #$70
            RTS
            DB      185, $24, "text"
            STB     b0_171
            LDX     10,Y
            STA     ,X+
            STA     ,X+
            STA     ,X+
            LDX     7,Y
            CMPA    #85    ; compare
            BRA     b0_151
            LDA     #$29
            LDX     8,Y
            STA     ,X+
            ; a comment
            STA     ,X+
            BRA     b0_151
            BRA     b0_151
            LDA     #$57
            LDA     #$86
            STA     ,X+
            LDA     #$67
            LDA     #$41
            LDX     10,Y
            ; a comment
            LDX     10,Y
b0_152  LDB     #119
            LDX     4,Y
            LDX     13,Y
            LDX     3,Y
            CMPA    #21    ; compare
            LDA     #$86
            LDX     4,Y
            CMPA    #27    ; compare
b0_153  LDB     #154
            CMPA    #70    ; compare
            LDX     11,Y
            LDX     b0_204
b0_154:
            BPL     b0_156
            STA     ,X+
            LDA     #$24
            CMPA    #76    ; compare
            LDA     #$64
            CMPA    #15    ; compare
            LDX     6,Y
b0_155:
            CMPA    #5    ; compare
            ADDD     b0_195
            RTS
            DB      37, $45, "text"
            LDX     6,Y
            ; a comment
            LDA     #$64
            LDX     14,Y
            CMPA    #35    ; compare
            BRA     b0_155
            BPL     b0_158
            LDX     b0_169
            CMPA    #44    ; compare
            CMPA    #51    ; compare
            CMPA    #66    ; compare
b0_156:
            ; a comment
            CMPA    #49    ; compare
            RTS
            DB      229, $87, "text"
            CMPA    #25    ; compare
            LDX     b0_175
            CMPA    #20    ; compare
            LDX     b0_203
            LDA     #$36
            LDX     7,Y
            LDA     #$53
            LDA     #$55
            STB     b0_160
            CMPA    #81    ; compare
            STB     b0_186
            CMPA    #15    ; compare
            LDA     #$71
            BRA     b0_156
            RTS
            DB      113, $17, "text"

            LDX     0,Y
            LDX     b0_181
            STA     ,X+
            ; a comment
            JSR     b0_176
            CMPA    #11    ; compare
            STA     ,X+
            LDX     3,Y
            JSR     b0_212
b0_157  LDB     #199
            CMPA    #80    ; compare
            CMPA    #96    ; compare
b0_158  LDB     #178
            STA     ,X+
            BRA     b0_158
            LDA     #$39
            JSR     b0_172
            STB     b0_182
            ; a comment
            BRA     b0_158
            CMPA    #5    ; compare
            STA     ,X+
            BPL     b0_161
            LDX     14,Y
b0_159:
            BRA     b0_159
            STA     ,X+
            STA     ,X+
            CMPA    #86    ; compare
            BPL     b0_162
            LDX     11,Y
            STA     ,X+
            LDX     13,Y
            BRA     b0_159
            BRA     b0_159
            LDX     11,Y
            STA     ,X+
            BRA     b0_159
            BRA     b0_159
            ADDD     b0_181
            LDX     3,Y
            CMPA    #69    ; compare
            CMPA    #38    ; compare
            CMPA    #43    ; compare
b0_160  LDB     #214
            LDA     b0_163
            ; a comment
            STA     ,X+
            BRA     b0_160
            LDA     #$40
b0_161  LDB     #61
            LDA     b0_208
            STA     ,X+
            LDA     #$90
            BEQ     b0_163
b0_162:
            STA     ,X+
            LDA     #$11
            LDX     b0_185
            LDA     #$62
            CMPA    #6    ; compare
            LDA     b0_199
            LDX     b0_191
            STA     ,X+
            LDA     #$40
            LDA     b0_214
            ; a comment
            CMPA    #26    ; compare
            ; a comment
            BRA     b0_162
b0_163:
            LDA     #$37
            LDX     7,Y
b0_164:
            LDA     #$76
            STB     b0_198
            LDA     #$19
            ADDD     b0_172
            LDX     10,Y
            RTS
            DB      242, $28, "text"
            ADDD     b0_192
            BRA     b0_164
            BRA     b0_164
            STA     ,X+
            LDA     b0_190
            LDA     #$42
            CMPA    #72    ; compare
            LDA     #$94
            STA     ,X+
            put(27, 5)
            JSR     b0_173
            LDX     3,Y
            BCC     b0_166
            LDX     11,Y
            LDX     11,Y
            ; a comment
b0_165  LDB     #165
            BRA     b0_165
            CMPA    #63    ; compare
b0_166  LDB     #106

            BEQ     b0_168
            LDA     #$40
            BRA     b0_166
            LDX     9,Y
            STA     ,X+
            STB     b0_189
            ADDD     b0_202
            LDA     b0_221
            ; a comment
            STA     ,X+
            RTS
            DB      86, $17, "text"
            put(10, 4)
            CMPA    #64    ; compare
            LDX     12,Y
            ADDD     b0_176
            LDX     b0_198
            JSR     b0_219
b0_167:
            CMPA    #68    ; compare
            LDA     #$17
            LDX     13,Y
            LDA     #$30
b0_168:
            LDX     4,Y
            CMPA    #76    ; compare
            STA     ,X+
            LDA     #$14
            LDX     6,Y
            LDA     #$98
            CMPA    #37    ; compare
b0_169:
            CMPA    #6    ; compare
            LDA     #$53
            LDX     1,Y
            JSR     b0_176
            STA     ,X+
            LDX     b0_197
            LDX     13,Y

            STA     ,X+
            LDA     b0_210
            CMPA    #52    ; compare
            ; a comment
b0_170:
            RTS
            DB      227, $30, "text"
            LDA     #$78
            LDX     7,Y
            BRA     b0_170
            put(38, 5)
            LDA     #$20
            RTS
            DB      135, $24, "text"
            LDX     14,Y
            CMPA    #72    ; compare
            BPL     b0_173
            CMPA    #37    ; compare
            ADDD     b0_200
            CMPA    #39    ; compare
            LDX     b0_227

            LDX     7,Y
b0_171:
            STA     ,X+
            LDX     5,Y
            BCC     b0_173
            LDA     #$11
            LDX     b0_174
            LDX     b0_197

            STA     ,X+
b0_172  LDB     #210
            JSR     b0_194
            ; a comment
            LDX     2,Y
            CMPA    #44    ; compare
            LDA     #$37
            CMPA    #85    ; compare
            CMPA    #17    ; compare
            LDA     #$23
            STA     ,X+
            LDX     6,Y
            LDA     b0_209
            CMPA    #65    ; compare
            RTS
            DB      146, $42, "text"
            LDA     #$96
            STA     ,X+
            LDX     8,Y
            CMPA    #12    ; compare
            BRA     b0_172
            BCC     b0_175
            LDX     11,Y
            LDA     #$37
            LDA     b0_217
            LDA     #$17
            BPL     b0_174
            RTS
            DB      121, $34, "text"
            LDA     #$16
            CMPA    #41    ; compare
            STA     ,X+
b0_173:
            LDA     #$21
            CMPA    #77    ; compare
            LDX     14,Y
b0_174:
            LDA     #$91
            RTS
            DB      163, $23, "text"
b0_175  LDB     #214
            LDX     6,Y
            CMPA    #84    ; compare
            ADDD     b0_204
            LDA     #$85

            LDX     15,Y
            LDA     #$12
            CMPA    #66    ; compare
            BRA     b0_175
            LDX     2,Y
            LDA     #$72
            BNE     b0_178
            LDX     b0_192
            CMPA    #74    ; compare
            CMPA    #67    ; compare
            STA     ,X+

            CMPA    #8    ; compare
            LDX     b0_213
            BRA     b0_175
            CMPA    #15    ; compare
            BNE     b0_178
            CMPA    #8    ; compare
            LDX     0,Y
            LDA     #$50
            CMPA    #44    ; compare
            BRA     b0_175
            LDA     #$40
b0_176  LDB     #50

b0_177  LDB     #205
            CMPA    #67    ; compare
            ; a comment
            LDA     #$33
            CMPA    #47    ; compare
b0_178  LDB     #231
            LDA     #$45
            LDA     #$28
            BRA     b0_178
            LDA     b0_206
b0_179  LDB     #135
            LDX     8,Y
            LDA     b0_194
            LDX     14,Y
b0_180:
            JSR     b0_226
b0_181:
            CMPA    #90    ; compare
            CMPA    #57    ; compare
            BPL     b0_183
            STA     ,X+
            STA     ,X+
            BRA     b0_181
            BRA     b0_181
            CMPA    #99    ; compare
b0_182  LDB     #185
            STA     ,X+
            JSR     b0_229

            RTS
            DB      221, $43, "text"
            LDX     12,Y
            LDA     #$61
            STA     ,X+
            CMPA    #69    ; compare

b0_183  LDB     #164
            CMPA    #71    ; compare
b0_184  LDB     #139
            STB     b0_239
            JSR     b0_226
            LDA     #$92
            LDA     b0_193
b0_185  LDB     #248
            BRA     b0_185
            LDA     #$80
            CMPA    #75    ; compare
            STA     ,X+
            STA     ,X+
            LDA     b0_222
            LDA     #$74
            CMPA    #4    ; compare
b0_186  LDB     #248
            BRA     b0_186
            LDX     7,Y
            CMPA    #8    ; compare
            RTS
            DB      247, $17, "text"
            LDX     2,Y
            STA     ,X+
            ; a comment
            LDA     b0_221
            CMPA    #66    ; compare
            LDA     #$72

            ADDD     b0_235
            RTS
            DB      189, $73, "text"
            BPL     b0_188
            LDX     8,Y
            BRA     b0_186
b0_187:
            CMPA    #90    ; compare
            CMPA    #97    ; compare
            ; a comment
            CMPA    #81    ; compare
            CMPA    #71    ; compare
            STB     b0_205
            LDA     #$89
            STA     ,X+
            BRA     b0_187
            LDA     #$64
            ; a comment
b0_188:
            RTS
            DB      192, $66, "text"
            LDX     0,Y
            BNE     b0_191
            CMPA    #99    ; compare
            LDX     10,Y
            STB     b0_239
            CMPA    #92    ; compare
b0_189:
            CMPA    #11    ; compare
            LDA     b0_197

            LDX     2,Y
            LDA     #$16
            LDA     #$79
            CMPA    #20    ; compare
            LDX     4,Y
            LDA     #$32
            RTS
            DB      75, $19, "text"
            LDX     7,Y
            LDX     12,Y
            ; a comment
            RTS
            DB      62, $94, "text"
            STA     ,X+
            LDA     #$53
            STB     b0_196

            LDX     6,Y
            put(41, 3)
            LDX     12,Y
b0_190  LDB     #82
            LDA     b0_227
            LDX     b0_221
            LDX     12,Y
            BPL     b0_193
            CMPA    #87    ; compare
            CMPA    #97    ; compare
            ADDD     b0_216
            CMPA    #63    ; compare
            LDA     #$97
            LDX     9,Y
            ; a comment
            LDA     #$49
            LDA     #$94
            BRA     b0_190
            LDA     #$67
b0_191  LDB     #0
            LDX     12,Y
            LDA     #$85
            LDX     0,Y
            LDA     #$15
            LDA     #$69
            LDA     #$17
            JSR     b0_203
            LDA     #$75
            LDX     14,Y
b0_192  LDB     #45
b0_193  LDB     #93
            LDA     b0_226
b0_194  LDB     #231
            RTS
            DB      248, $63, "text"
            CMPA    #28    ; compare

            BCC     b0_196
            ; a comment
b0_195  LDB     #11
            CMPA    #19    ; compare
            ADDD     b0_228
            LDA     #$60
            BRA     b0_195
            LDA     b0_229
            CMPA    #25    ; compare

            STB     b0_228
            STA     ,X+
            LDX     7,Y
            BRA     b0_195
            STA     ,X+
            ; a comment
            STA     ,X+
            BNE     b0_197
            CMPA    #63    ; compare
            STA     ,X+
            LDA     b0_235
            STA     ,X+
            BEQ     b0_197
            ; a comment
            LDA     b0_246
            BRA     b0_195
            LDA     #$85
            BNE     b0_197
            STB     b0_199
            CMPA    #12    ; compare
            STA     ,X+
            LDX     14,Y
            BRA     b0_195
            BEQ     b0_197
            CMPA    #76    ; compare
            BRA     b0_195
            STA     ,X+
            STA     ,X+
            put(51, 0)
            CMPA    #73    ; compare
            ADDD     b0_255
            LDX     12,Y
            LDX     10,Y
b0_196  LDB     #92

            CMPA    #29    ; compare
            CMPA    #78    ; compare
            CMPA    #70    ; compare
            STA     ,X+
            LDA     b0_227
            CMPA    #37    ; compare
            BRA     b0_196
            LDA     #$84
b0_197  LDB     #37
            CMPA    #13    ; compare
            ADDD     b0_200
            CMPA    #34    ; compare
            BRA     b0_197
            ADDD     b0_218
            BCC     b0_199
            LDA     #$78
            STA     ,X+
            CMPA    #16    ; compare
            LDA     #$85
            STA     ,X+
            ; a comment
            STA     ,X+
b0_198  LDB     #47
            LDX     8,Y
            LDA     #$39
            put(0, 6)
            ; a comment

            CMPA    #30    ; compare
            LDX     b0_240
            LDX     b0_219
            STB     b0_213
            LDA     #$80
            CMPA    #95    ; compare
b0_199:
            LDA     #$50
b0_200  LDB     #13
            STA     ,X+
            ; a comment
            STA     ,X+
b0_201:
b0_202  LDB     #232

            RTS
            DB      83, $69, "text"
            LDA     #$55
            LDA     b0_208
            STA     ,X+
            STA     ,X+
            LDA     #$62
b0_203  LDB     #83
            LDX     9,Y
            CMPA    #58    ; compare
b0_204:
            LDX     15,Y
            LDX     b0_258
            CMPA    #11    ; compare
            LDX     0,Y
            CMPA    #57    ; compare
            CMPA    #88    ; compare
b0_205  LDB     #45
            CMPA    #67    ; compare
            LDA     #$74

            CMPA    #68    ; compare
            CMPA    #93    ; compare
            STA     ,X+
            CMPA    #19    ; compare
            CMPA    #60    ; compare
            BNE     b0_207
            STA     ,X+
            LDX     1,Y
            LDA     #$22
            LDA     #$29
            LDA     #$40
            put(42, 7)
            LDX     3,Y

b0_206  LDB     #253
            LDX     3,Y
            LDA     #$92
b0_207  LDB     #55
            RTS
            DB      23, $38, "text"
            LDA     #$46
            ADDD     b0_262
            LDX     3,Y
            BCC     b0_209
            LDA     #$10
            RTS
            DB      188, $70, "text"
            BRA     b0_207
            STA     ,X+
            LDX     11,Y
b0_208:
            LDA     #$16
            LDX     4,Y
            CMPA    #32    ; compare
            LDX     8,Y
            LDA     #$22
            LDX     b0_216
            STA     ,X+
            LDA     #$43
            LDA     #$39
b0_209  LDB     #113
            BPL     b0_211
            BRA     b0_209
            BRA     b0_209
            CMPA    #39    ; compare
            LDA     b0_223
            STB     b0_234
            STA     ,X+
            BRA     b0_209
            put(113, 0)
            STA     ,X+
            LDA     #$72

b0_210:
            STA     ,X+
            ADDD     b0_268
            BRA     b0_210
            LDX     6,Y
            LDA     #$33
            CMPA    #70    ; compare
            ; a comment
            CMPA    #50    ; compare
            LDX     14,Y
            RTS
            DB      10, $13, "text"
            ; a comment
            CMPA    #2    ; compare
b0_211:
            CMPA    #56    ; compare
            STA     ,X+
            ; a comment
            LDA     #$93
            CMPA    #64    ; compare
            LDX     b0_255
            CMPA    #66    ; compare
            BRA     b0_211
            STB     b0_253
b0_212  LDB     #47
            LDA     #$18
            LDA     #$83
            LDA     #$52

            LDA     #$60
            BRA     b0_212
            ; a comment
            LDA     b0_246
            LDA     #$51
            BEQ     b0_215
            ; a comment
            BRA     b0_212
            CMPA    #44    ; compare
            RTS
            DB      116, $16, "text"
            STA     ,X+

            JSR     b0_261
            LDX     2,Y
            LDX     14,Y
            ADDD     b0_215
            LDX     1,Y
            CMPA    #39    ; compare
            STB     b0_221
            CMPA    #14    ; compare
            CMPA    #0    ; compare
            STA     ,X+
            BRA     b0_212
            STA     ,X+
            LDX     0,Y
            LDA     #$45
            BRA     b0_212
            RTS
            DB      22, $44, "text"
            LDA     #$73
b0_213:
            BPL     b0_215
            BPL     b0_216
            STA     ,X+

            STA     ,X+
            BEQ     b0_216
            STB     b0_219
            BPL     b0_216
            BRA     b0_213
b0_214:
b0_215  LDB     #75
            STB     b0_252
            STB     b0_241
b0_216  LDB     #249
            ; a comment
            CMPA    #79    ; compare
            LDA     #$85
            LDA     b0_222
            LDA     #$72
            CMPA    #65    ; compare
            BRA     b0_216
            BEQ     b0_218
            CMPA    #32    ; compare
            STA     ,X+
            BRA     b0_216
            LDA     #$71
            STB     b0_222
b0_217:
            LDX     6,Y
            LDA     b0_249
            LDX     b0_223
            BCC     b0_220
            CMPA    #36    ; compare
b0_218  LDB     #54
b0_219:
b0_220:
b0_221  LDB     #149
b0_222  LDB     #241
            ADDD     b0_255
            CMPA    #78    ; compare
            RTS
            DB      252, $21, "text"
            LDX     b0_277
            LDX     11,Y
            put(109, 2)
            CMPA    #11    ; compare
            STA     ,X+

            LDA     b0_240
            LDX     13,Y
            LDA     #$29
            BRA     b0_222
            LDX     6,Y
            LDX     14,Y
            STA     ,X+
            put(96, 2)
            CMPA    #49    ; compare
            STA     ,X+
b0_223:
            RTS
            DB      199, $74, "text"
            STA     ,X+
            LDA     #$95
            LDA     b0_246
            put(50, 6)
            BNE     b0_226
            CMPA    #96    ; compare
            ADDD     b0_273
            BEQ     b0_226
b0_224:
b0_225  LDB     #177
            LDA     #$69
            STA     ,X+
            LDX     8,Y
            CMPA    #47    ; compare
            STA     ,X+
            BNE     b0_228
            LDX     3,Y
b0_226  LDB     #179
b0_227  LDB     #56
            LDA     #$33
b0_228  LDB     #78
            CMPA    #81    ; compare
            CMPA    #75    ; compare
            BRA     b0_228
            LDA     #$66
            LDA     #$66
            BRA     b0_228
            STA     ,X+
            BRA     b0_228
            LDX     11,Y
            BRA     b0_228
            CMPA    #11    ; compare
            STA     ,X+
            STB     b0_256
            LDA     #$39
            LDA     #$70
            CMPA    #54    ; compare
            STA     ,X+
            STA     ,X+
            CMPA    #39    ; compare
            LDX     b0_275

            STA     ,X+
            BRA     b0_228
            LDX     9,Y
            LDA     #$41
            RTS
            DB      244, $97, "text"
            CMPA    #70    ; compare
            LDA     #$39
            LDA     #$64
b0_229:
            LDA     #$86
            STA     ,X+
b0_230:
            BNE     b0_233
            STA     ,X+
            JSR     b0_277
            CMPA    #81    ; compare
            STA     ,X+
            STA     ,X+
            CMPA    #88    ; compare
            RTS
            DB      225, $98, "text"
            STA     ,X+
            BPL     b0_233
            CMPA    #99    ; compare
            CMPA    #15    ; compare
            STA     ,X+
            BRA     b0_230
            STA     ,X+
            LDX     5,Y
            ADDD     b0_275
            LDA     #$67
            BRA     b0_230
            CMPA    #40    ; compare
            CMPA    #37    ; compare
            STB     b0_268
            STA     ,X+
            BRA     b0_230
            LDA     #$85
            LDA     #$96
            ; a comment
b0_231:
            LDA     #$67
            BRA     b0_231
            LDA     #$52
            LDA     #$51
            CMPA    #27    ; compare
            LDX     b0_290
            BRA     b0_231
            BCC     b0_234
            ADDD     b0_256
            RTS
            DB      251, $60, "text"
            STA     ,X+
            LDA     #$45
            LDX     9,Y
            CMPA    #82    ; compare
            LDA     #$53
            CMPA    #36    ; compare
            BRA     b0_231
            BRA     b0_231
            LDA     #$41
            STA     ,X+
            LDA     b0_283
            LDA     #$86
            LDX     12,Y
            ; a comment
            CMPA    #79    ; compare
            LDX     3,Y
            LDX     2,Y
            LDX     12,Y
            CMPA    #31    ; compare
            STA     ,X+
            ; a comment
b0_232  LDB     #109
b0_233  LDB     #134
            ; a comment
            STA     ,X+
            LDX     14,Y
            RTS
            DB      82, $86, "text"
            put(9, 3)
            LDX     10,Y
            LDA     #$61
b0_234  LDB     #90
            RTS
            DB      216, $31, "text"
            STB     b0_267
            LDA     #$85
b0_235  LDB     #126
            LDA     #$36
            RTS
            DB      23, $74, "text"
            LDX     3,Y
            CMPA    #37    ; compare
            LDA     #$85
            BRA     b0_235
            BRA     b0_235
            RTS
            DB      232, $80, "text"
            STA     ,X+
            LDA     #$68
            LDA     b0_289
            STA     ,X+
            BRA     b0_235
b0_236  LDB     #167

            LDX     9,Y
            STA     ,X+
            ADDD     b0_292
            LDX     6,Y

            STA     ,X+
            LDX     1,Y
            CMPA    #29    ; compare
            BEQ     b0_239
            LDA     #$93
            RTS
            DB      30, $45, "text"
            LDX     b0_247
            LDX     b0_296
            BRA     b0_236
            CMPA    #5    ; compare
            LDX     10,Y
            CMPA    #14    ; compare
            STA     ,X+
            LDA     #$37
            LDA     #$71
            BRA     b0_236
b0_237  LDB     #92
            LDA     #$43
            LDA     #$58
b0_238:
            LDX     b0_253
            BRA     b0_238
            CMPA    #11    ; compare
            BRA     b0_238
            BRA     b0_238
            CMPA    #71    ; compare
            LDA     #$90
            LDX     15,Y
            ; a comment
            CMPA    #11    ; compare
            LDX     11,Y
            STA     ,X+
            LDX     15,Y
            BRA     b0_238
            ; a comment
            STA     ,X+
            LDX     9,Y
            CMPA    #41    ; compare
            CMPA    #66    ; compare
            STB     b0_247
            BPL     b0_240
            LDX     6,Y
            ; a comment
            LDA     #$18
            LDA     #$48
            STA     ,X+
            LDA     #$68
            LDA     #$90
            LDA     #$25
            STA     ,X+
            RTS
            DB      35, $44, "text"
            CMPA    #17    ; compare
            BRA     b0_238
            LDA     #$22
            RTS
            DB      45, $55, "text"
            LDX     6,Y
            BEQ     b0_241
            CMPA    #62    ; compare
            CMPA    #32    ; compare
            put(117, 5)
b0_239:
b0_240  LDB     #181
            CMPA    #76    ; compare
b0_241  LDB     #46
            LDX     1,Y
            LDA     #$64
            STA     ,X+
            STA     ,X+
            LDX     0,Y
            CMPA    #8    ; compare
            JSR     b0_298
            ; a comment
b0_242:
            put(42, 0)
            LDX     b0_282
            CMPA    #96    ; compare
            CMPA    #40    ; compare
            LDA     #$37
            LDA     #$43
            BRA     b0_242
            ; a comment
            BNE     b0_245
            STB     b0_300
            CMPA    #83    ; compare
            BCC     b0_244
            LDA     #$11
            ; a comment
            BPL     b0_244
            CMPA    #98    ; compare
            ; a comment
            ; a comment
b0_243  LDB     #127
            STA     ,X+
            LDX     12,Y
            RTS
            DB      199, $80, "text"
            LDX     5,Y
            LDA     #$96
            BRA     b0_243
            LDA     #$44
            LDA     b0_246
            LDA     #$88
            ; a comment
            ADDD     b0_297
            LDA     #$40
            LDA     #$14
            LDX     14,Y
            LDA     #$69
            LDA     #$83
            ADDD     b0_280
            LDA     #$86
            LDX     b0_249
            LDA     #$67
            STA     ,X+
            RTS
            DB      105, $59, "text"
            STB     b0_246
            CMPA    #39    ; compare
            LDA     #$47
b0_244  LDB     #47
            RTS
            DB      16, $36, "text"
b0_245:
            LDX     7,Y
            put(78, 1)
            STA     ,X+
            LDX     13,Y
b0_246  LDB     #166
            LDX     12,Y
b0_247  LDB     #128
            ADDD     b0_278
            STA     ,X+
            CMPA    #51    ; compare
            ; a comment
            CMPA    #50    ; compare
            CMPA    #91    ; compare
            LDX     6,Y
b0_248  LDB     #139
            STB     b0_261
            CMPA    #0    ; compare
            CMPA    #92    ; compare
b0_249  LDB     #118
b0_250:
            ; a comment
            LDX     11,Y
            STA     ,X+
            CMPA    #59    ; compare
            LDX     5,Y
            put(3, 7)
            BRA     b0_250
            ; a comment
            LDX     b0_269
            LDX     4,Y
            CMPA    #13    ; compare
            STB     b0_273
b0_251  LDB     #198
b0_252  LDB     #41
            LDX     12,Y
            CMPA    #95    ; compare
            BEQ     b0_254
            STA     ,X+
            LDA     #$57

b0_253  LDB     #179
            CMPA    #66    ; compare
            LDA     b0_310
            BCC     b0_256
            LDA     b0_265
            LDX     9,Y
            CMPA    #26    ; compare
b0_254  LDB     #247
            LDA     b0_292
            CMPA    #27    ; compare
            LDX     3,Y
            ; a comment
            CMPA    #41    ; compare
            STA     ,X+
            CMPA    #40    ; compare
            CMPA    #44    ; compare
            CMPA    #60    ; compare

            CMPA    #91    ; compare
            CMPA    #32    ; compare
            ADDD     b0_288
            ; a comment
            CMPA    #16    ; compare
            STA     ,X+
            CMPA    #52    ; compare
            LDX     11,Y
            put(46, 6)
            LDA     #$11
            LDA     #$26
            ; a comment
            LDX     15,Y
            JSR     b0_312
            ; a comment
            BPL     b0_257
            put(64, 7)
            STA     ,X+
            STA     ,X+
            LDX     14,Y
b0_255  LDB     #139
            STA     ,X+
            put(36, 5)
            STA     ,X+
            LDX     1,Y
            STA     ,X+
b0_256:
            LDA     #$10
            ; a comment

            LDA     #$86
            STA     ,X+
            ; a comment
            STA     ,X+
            STA     ,X+
            BRA     b0_256
            JSR     b0_304
            BRA     b0_256
            CMPA    #96    ; compare
            BRA     b0_256
            JSR     b0_307
            ; a comment
            LDA     #$54
            ; a comment
            put(24, 1)
            JSR     b0_265
            BRA     b0_256
            STA     ,X+
            RTS
            DB      179, $10, "text"
            BRA     b0_256
            CMPA    #29    ; compare
            CMPA    #75    ; compare
            BPL     b0_259
            LDA     #$51
            LDX     10,Y
b0_257:
            CMPA    #48    ; compare
            put(39, 1)
            LDA     #$11
            LDX     0,Y
            LDX     13,Y
            ADDD     b0_313

            LDX     12,Y
            BNE     b0_259
            BRA     b0_257
            RTS
            DB      97, $70, "text"
            CMPA    #60    ; compare
            BRA     b0_257
            BRA     b0_257
            LDX     5,Y
            CMPA    #83    ; compare
            LDX     9,Y
            BPL     b0_260
            BRA     b0_257
            CMPA    #94    ; compare
            CMPA    #78    ; compare
            STA     ,X+
            LDA     #$47
            LDX     13,Y
            ; a comment
            LDA     #$71
            LDX     6,Y
            CMPA    #84    ; compare

            STA     ,X+
            ADDD     b0_287
            CMPA    #77    ; compare
            LDA     #$47
            LDA     #$33
            BPL     b0_259
            LDX     8,Y
            ; a comment
b0_258  LDB     #203
            LDA     #$24
            BRA     b0_258
            LDA     #$87
            LDA     #$11
            LDX     7,Y
            CMPA    #85    ; compare
            BNE     b0_260
            LDX     14,Y
            ; a comment
            BEQ     b0_261
            LDA     b0_278
            CMPA    #22    ; compare
            STA     ,X+
            LDX     7,Y
            STB     b0_303
            STA     ,X+
            CMPA    #2    ; compare
b0_259  LDB     #201

b0_260:
            STA     ,X+

b0_261  LDB     #181
            CMPA    #94    ; compare
            CMPA    #51    ; compare
            CMPA    #45    ; compare
b0_262:
            STA     ,X+
            LDA     #$39
            CMPA    #2    ; compare
            LDX     6,Y
b0_263  LDB     #51
            put(88, 7)
            CMPA    #15    ; compare
            STA     ,X+
            LDA     #$24
            LDA     b0_266
            LDA     #$81
            LDX     9,Y
            RTS
            DB      3, $98, "text"
            LDA     #$51
            LDA     #$44
            LDA     #$37
            RTS
            DB      55, $61, "text"
            LDA     #$23
            LDA     #$53
            LDX     12,Y
            RTS
            DB      82, $98, "text"
            LDX     9,Y
            CMPA    #61    ; compare
            LDX     b0_285
            ; a comment
            CMPA    #82    ; compare
            LDA     #$40
            STA     ,X+
            LDA     #$59
            ; a comment
            JSR     b0_286
            put(61, 6)
            ADDD     b0_298
            BRA     b0_263
b0_264:
            LDA     #$26
            LDX     13,Y
            LDA     b0_301
            STA     ,X+
            CMPA    #86    ; compare
            STA     ,X+
            LDA     b0_307
            LDA     #$71
            JSR     b0_287
            BNE     b0_267
            STA     ,X+
b0_265:
            put(116, 1)
            LDX     6,Y
            LDA     #$21
b0_266  LDB     #42
            CMPA    #23    ; compare
            STA     ,X+
            STB     b0_319
b0_267  LDB     #161
            LDX     0,Y
            LDA     #$59
            LDA     b0_320
b0_268:
            STA     ,X+
            LDX     b0_287
            BRA     b0_268
            CMPA    #3    ; compare
            LDX     0,Y
            LDA     #$65
            STA     ,X+
b0_269  LDB     #231
            CMPA    #96    ; compare
b0_270:
            LDA     #$44
            STA     ,X+
            LDA     #$22
            BRA     b0_270
            RTS
            DB      219, $15, "text"
            BEQ     b0_272
            BRA     b0_270
            CMPA    #20    ; compare
            put(30, 6)
            CMPA    #13    ; compare
            ADDD     b0_274
            STA     ,X+
            STA     ,X+
b0_271  LDB     #147
            RTS
            DB      248, $76, "text"
            STA     ,X+
            put(54, 7)
            LDX     2,Y
            LDA     #$36
            LDX     1,Y
            LDX     12,Y
b0_272  LDB     #210
            RTS
            DB      236, $12, "text"
            LDA     #$58
            STA     ,X+
            LDX     9,Y
            CMPA    #60    ; compare
            LDX     b0_313
            ADDD     b0_304
            ADDD     b0_297
            JSR     b0_315
            BRA     b0_272
            STA     ,X+
            CMPA    #68    ; compare
            BNE     b0_275
            LDX     12,Y
            LDX     14,Y
            LDX     7,Y
            LDX     8,Y
            ; a comment
            RTS
            DB      102, $98, "text"
            LDA     #$38
            LDA     #$58
b0_273:
            CMPA    #47    ; compare
            LDX     9,Y
            LDX     14,Y
            CMPA    #81    ; compare
b0_274  LDB     #183
            CMPA    #92    ; compare
            CMPA    #76    ; compare
            CMPA    #5    ; compare
b0_275  LDB     #151
            BNE     b0_277
            LDA     #$33
b0_276:
            STB     b0_335
            LDA     #$55
b0_277  LDB     #235
            CMPA    #26    ; compare
            STA     ,X+
            LDX     8,Y
b0_278  LDB     #175
b0_279  LDB     #116
            CMPA    #80    ; compare
            BRA     b0_279
            LDA     #$91
            LDX     15,Y
            CMPA    #34    ; compare
            LDX     b0_313
b0_280:     NOP
b0_281:     NOP
b0_282:     NOP
b0_283:     NOP
b0_284:     NOP
b0_285:     NOP
b0_286:     NOP
b0_287:     NOP
b0_288:     NOP
b0_289:     NOP
b0_290:     NOP
b0_291:     NOP
b0_292:     NOP
b0_293:     NOP
b0_294:     NOP
b0_295:     NOP
b0_296:     NOP
b0_297:     NOP
b0_298:     NOP
b0_299:     NOP
b0_300:     NOP
b0_301:     NOP
b0_302:     NOP
b0_303:     NOP
b0_304:     NOP
b0_305:     NOP
b0_306:     NOP
b0_307:     NOP
b0_308:     NOP
b0_309:     NOP
b0_310:     NOP
b0_311:     NOP
b0_312:     NOP
b0_313:     NOP
b0_314:     NOP
b0_315:     NOP
b0_316:     NOP
b0_317:     NOP
b0_318:     NOP
b0_319:     NOP
b0_320:     NOP
b0_321:     NOP
b0_322:     NOP
b0_323:     NOP
b0_324:     NOP
b0_325:     NOP
b0_326:     NOP
b0_327:     NOP
b0_328:     NOP
b0_329:     NOP
b0_330:     NOP
b0_331:     NOP
b0_332:     NOP
b0_333:     NOP
b0_334:     NOP
b0_335:     NOP
b0_336:     NOP
b0_337:     NOP
b0_338:     NOP
b0_339:     NOP
            RTS
; padding
