program Primer(input,output);
procedure racun; var r, prvi, drugi, treci, cetvrti: integer;
begin
  readln(prvi, drugi, treci, cetvrti);
  r := prvi + drugi * treci - cetvrti;
  writeln('rezultat je ', r);
  if (r > 100) and (prvi > 0) then
  writeln('veliko')
  else
  writeln('malo');
  repeat
    r := r - 1;
  until (r <= 100) or (r < 0);
  writeln('tacka;zarez', r);
end;
begin
  racun;
end.




