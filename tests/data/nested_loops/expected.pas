program Primer(input,output);
procedure uzorak; var n, i, j: integer;
begin
  readln(n);
  for i := 1 to n do
  begin
    j := 0;
    while j < i do
    begin
      write('*');
      j := j + 1;
    end;
    repeat
      write('.');
      j := j - 1;
    until j = 0;
    writeln;
  end;
end;
begin
  uzorak;
end.
