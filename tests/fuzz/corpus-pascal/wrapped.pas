program Primer(input,output);
procedure racunaj(var a, b: integer);
begin
  a := a - b;
end;
begin
  readln(prvi, drugi, treci);
  r := prvi + drugi * treci;
  s := r;
  if (r > 0) and (s > 0) then
  writeln('da', r)
  else
  writeln('ne');
  repeat
    racunaj(r, s);
  until (r < 0) or (s < 0);
end.




