program Primer(input,output);
begin
  case a of
  1:
  begin
    case b of
    10:
    p;
    20:
    q;
    end;
  end;
  2:
  x;
  3:
  begi.






