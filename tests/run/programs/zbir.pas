{ Zbir i prosek niza brojeva: prvo koliko ih ima, pa brojevi. }
program Zbir;

var
  n, i, x: integer;
  s: longint;

begin
  readln(n);
  s := 0;
  for i := 1 to n do
  begin
    readln(x);   // jedan broj u redu
    s := s + x
  end;
  writeln('zbir = ', s);
  if n > 0 then
    writeln('prosek = ', s / n:0:2)
  else
    writeln('nema brojeva');
end.
