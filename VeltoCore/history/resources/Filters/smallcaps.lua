-- Small capitals
--
-- Writes text marked with the class "sc", as in [Text]{.sc},
-- in small capitals.
--
-- Other spans are left alone.

function Span(span)
  if span.classes:includes("sc") then
    return pandoc.SmallCaps(span.content)
  end
  return nil
end
