-- Neovim's built-in client on zelvorin lsp: opens the file given to nvim, writes the
-- diagnostics it shows, changes a line (an incremental change) and writes them again.
local command = os.getenv('ZELVORIN_LSP_COMMAND')
local config = os.getenv('ZELVORIN_LSP_CONFIG')
local result = os.getenv('ZELVORIN_LSP_RESULT')
local lines = {}

local function finish(status)
  vim.fn.writefile(lines, result)
  vim.cmd(status == 0 and 'qall!' or 'cquit! ' .. status)
end

local function record(buffer, heading)
  table.insert(lines, heading)
  local found = vim.diagnostic.get(buffer)
  table.sort(found, function(a, b) return a.lnum < b.lnum or (a.lnum == b.lnum and a.col < b.col) end)
  for _, d in ipairs(found) do
    table.insert(lines, string.format('%d:%d-%d %s', d.lnum, d.col, d.end_col, d.message))
  end
end

local ok, message = pcall(function()
  local buffer = vim.api.nvim_get_current_buf()
  -- Without a configuration Neovim detects no file types; the client sends this one.
  vim.bo[buffer].filetype = 'markdown'
  local settings = {
    name = 'zelvorin',
    cmd = { command, '--config', config, 'lsp' },
    root_dir = vim.fn.getcwd(),
    init_options = { maxSuggestions = 3 },
  }
  -- vim.lsp.start from Neovim 0.8; the older client API before that.
  if vim.lsp.start then
    vim.lsp.start(settings)
  else
    vim.lsp.buf_attach_client(buffer, vim.lsp.start_client(settings))
  end
  if not vim.wait(30000, function() return #vim.diagnostic.get(buffer) == 2 end, 20) then
    error('no diagnostics for the opened file: ' .. vim.inspect(vim.diagnostic.get(buffer)))
  end
  record(buffer, 'opened')
  -- The misspelt word of the last line moves to its start: only that line is sent.
  vim.api.nvim_buf_set_lines(buffer, 2, 3, false, { 'კაცო სახლი კაცი `კაცო`.' })
  if not vim.wait(30000, function()
    local found = vim.diagnostic.get(buffer)
    for _, d in ipairs(found) do
      if d.lnum == 2 and d.col == 0 then return #found == 2 end
    end
    return false
  end, 20) then
    error('no diagnostics after the change')
  end
  record(buffer, 'changed')
end)
if not ok then
  table.insert(lines, 'error: ' .. tostring(message))
  finish(1)
else
  finish(0)
end
