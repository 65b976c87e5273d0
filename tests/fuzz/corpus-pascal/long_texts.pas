program Primer(input,output);
begin
  a;
  bb;
  ccc;
  dddd;
  eeeee;
  ffffff;
  writeln(wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww);
  readln(vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv).
