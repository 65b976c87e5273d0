program Primer(input,output);
begin
  while i0 < n do
  begin
    if odd(i0) then
    a := a + 1
    else
    begin
      b := b + 1;
      i0 := i0 + 1;
    end;
  end;
  while i1 < n do
  begin
    if odd(i1) then
    a := a + 1
    else
    begin
      b := b + 1;
      i1 := i1 + 1;
    end;
  end;
  while i2 < n do
  begin
    if odd(i2) then
    a := a + 1
    else
    begin
      b := b + 1;
      i2 := i2 + 1;
    end;
  end;
  while i3 < n do
  begin
    if odd(i3) then
    a := a + 1
    else
    begin
      b := b + 1;
      i3 := i3 + 1;
    end;
  end;
  while i4 < n do
  begin
    if odd(i4) then
    a := a + 1
    else
    begin
      b := b + 1;
      i4 := i4 + 1;
    end;
  end;
  while i5 < n do
  begin
    if odd(i5) then
    a := a + 1
    else
    begin
      b := b + 1;
      i5 := i5 + 1;
    end;
  end;
  while i6 < n do
  begin
    if odd(i6) then
    a := a + 1
    else
    begin
      b := b + 1;
      i6 := i6 + 1;
    end;
  end;
  while i7 < n do
  begin
    if odd(i7) then
    a := a + 1
    else
    begin
      b := b + 1;
      i7 := i7 + 1;
    end;
  end;
  while i8 < n do
  begin
    if odd(i8) then
    a := a + 1
    else
    begin
      b := b + 1;
      i8 := i8 + 1;
    end;
  end;
  while i9 < n do
  begin
    if odd(i9) then
    a := a + 1
    else
    begin
      b := b + 1;
      i9 := i9 + 1;
    end;
  end;
  while i10 < n do
  begin
    if odd(i10) then
    a := a + 1
    else
    begin
      b := b + 1;
      i10 := i10 + 1;
    end;
  end;
  while i11 < n do
  begin
    if odd(i11) then
    a := a + 1
    else
    begin
      b := b + 1;
      i11 := i11 + 1;
    end;
  end;
end.
























