// The arithmetic in which FLayout5 constraints and FAnimator curves are written. Names and functions mean nothing
// here: whoever evaluates an expression gives them their values.
grammar LayoutExpression;

input
    : plusOrMinus EOF
    ;

plusOrMinus
    : plusOrMinus PLUS multOrDiv   # PlusOrMinusPlus
    | plusOrMinus MINUS multOrDiv  # PlusOrMinusMinus
    | multOrDiv                    # MultOrDivThroughPlusOrMinus
    ;

multOrDiv
    : multOrDiv MULT pow  # MultOrDivMult
    | multOrDiv DIV pow   # MultOrDivDiv
    | pow                 # PowerThroughMultOrDiv
    ;

pow
    : unaryMinus POW pow  # Power
    | unaryMinus          # UnaryMinusThroughPower
    ;

unaryMinus
    : MINUS atom  # UnaryMinusAtom
    | atom        # AtomThroughUnaryMinus
    ;

atom
    : DOUBLE                   # AtomDouble
    | INT                      # AtomInt
    | object                   # AtomObject
    | LPAR plusOrMinus RPAR    # AtomBrackets
    | object LPAR params RPAR  # AtomFunction
    ;

params
    : (plusOrMinus COMMA)* plusOrMinus
    ;

object
    : (ID DOT)* ID
    ;

INT    : [0-9]+ ;
DOUBLE : [0-9]* '.' [0-9]+ ;
WS     : [ \t\n\r]+ -> skip ;
ID     : [A-Za-z_] [A-Za-z0-9_]* ;
PLUS   : '+' ;
MINUS  : '-' ;
MULT   : '*' ;
DIV    : '/' ;
POW    : '^' ;
LPAR   : '(' ;
RPAR   : ')' ;
DOT    : '.' ;
COMMA  : ',' ;
