-- Strip review comments
--
-- Removes HTML comments left in the text, so drafts can keep notes
-- that never reach the compiled document.

function RawBlock(raw)
  if raw.format == "html" and raw.text:match("^%s*<!%-%-") then
    return {}
  end
  return nil
end

function RawInline(raw)
  if raw.format == "html" and raw.text:match("^<!%-%-") then
    return {}
  end
  return nil
end
