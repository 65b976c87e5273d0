PROGRAM Fibonaci;

Var
   n : Integer;

Procedure Niz(koliko: Integer);
Var
   a, b, c, k: LongInt;
Begin
   a := 0; b := 1;
   For k := 1 To koliko Do
   Begin
      Write(a, ' ');
      c := a + b;
      a := b;
      b := c
   End;
   WriteLn
End;

Function Fib(k: Integer): LongInt;
Begin
   If k < 2 Then
      Fib := k
   Else
      Fib := Fib(k - 1) + Fib(k - 2)
End;

Begin
   ReadLn(n);
   Niz(n);
   WriteLn('Fib(', n, ') = ', Fib(n));
   If Odd(n) Then WriteLn('neparan') Else
   Begin
      WriteLn('paran');
   End
End.
