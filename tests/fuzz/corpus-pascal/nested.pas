program Primer(input,output);
begin
  case a of
  1:
  begin
    case b of
    10:
    begin
      while w do
      begin
        if c then
        p
        else
        begin
          for j := 1 to 2 do
          q;
        end;
      end;
    end;
    20:
    r;
    end;
  end;
  2:
  s;
  end;
end.








