program Niske;
// Rad sa niskama: obrtanje, brojanje samoglasnika, navodnici u niski.
var
  s, obrnuto: string;
  i, samoglasnici: integer;
begin
  readln(s);
  obrnuto := '';
  samoglasnici := 0;
  for i := length(s) downto 1 do
  begin
    obrnuto := obrnuto + s[i];
    case s[i] of
      'a', 'e', 'i', 'o', 'u', 'A', 'E', 'I', 'O', 'U': samoglasnici := samoglasnici + 1;
      'z': writeln('ima z');
    end
  end;
  writeln('Obrnuto: ''', obrnuto, '''');
  writeln('Samoglasnika: ', samoglasnici);
  if samoglasnici = 0 then writeln('bez samoglasnika');
end.
