program Primer(input,output);
procedure zvezde; var n, j: integer;
begin
  readln(n);
  for j := 1 to n do
  write('*');
  writeln;
end;
function kvadrat(x: integer): integer;
begin
  kvadrat := x * x;
end;
begin
  zvezde;
  writeln(kvadrat(7));
end.


