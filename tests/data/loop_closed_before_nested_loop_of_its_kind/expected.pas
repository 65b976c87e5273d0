program Primer(input,output);
procedure petlje; var i, j: integer;
begin
  i := 0;
  while i < 2 do
  begin
    i := i + 1;
    j := 0;
    while j < 2 do
    begin
      j := j + 1;
      writeln(i, ' ', j);
    end;
  end;
end;
begin
  petlje;
end.
