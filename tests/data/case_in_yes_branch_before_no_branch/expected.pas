program Primer(input,output);
procedure izbor(c: boolean; k: integer);
begin
  if c then
  begin
    case k of
    1:
    writeln('jedan');
    2:
    writeln('dva');
    end;
  end
  else
  writeln('ne');
end;
begin
  izbor(true, 1);
  izbor(true, 3);
  izbor(false, 2);
end.






