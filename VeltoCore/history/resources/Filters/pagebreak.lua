-- Page breaks
--
-- Turns a paragraph holding only "\newpage" into a page break
-- in LaTeX, Word and HTML output.
--
-- Usage: add builtin:pagebreak.lua to the project's filters.

local function is_newpage(block)
  return block.t == "Para" and #block.content == 1
    and block.content[1].t == "RawInline"
    and block.content[1].text == "\\newpage"
end

function Para(block)
  if not is_newpage(block) and pandoc.utils.stringify(block) ~= "\\newpage" then
    return nil
  end
  if FORMAT:match("latex") then
    return pandoc.RawBlock("latex", "\\newpage")
  elseif FORMAT:match("docx") then
    return pandoc.RawBlock("openxml", '<w:p><w:r><w:br w:type="page"/></w:r></w:p>')
  elseif FORMAT:match("html") then
    return pandoc.RawBlock("html", '<div style="page-break-after: always;"></div>')
  end
  return nil
end
