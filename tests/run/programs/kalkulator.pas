program Kalkulator;
var
  a, b: real;
  op: char;
  dalje: boolean;

procedure racunaj(x, y: real; o: char);
begin
  case o of
    '+': writeln(x + y:0:3);
    '-': writeln(x - y:0:3);
    '*': writeln(x * y:0:3);
    '/': if y = 0 then
           writeln('deljenje nulom')
         else
           writeln(x / y:0:3);
  end
end;

begin
  dalje := true;
  while dalje do
  begin
    readln(op);
    if op = 'q' then
      dalje := false
    else
    begin
      readln(a, b);
      racunaj(a, b, op)
    end
  end;
  writeln('kraj');
end.
