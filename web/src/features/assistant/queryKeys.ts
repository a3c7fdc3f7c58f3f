import { keyFamily } from '../../platform/query/keyFamily.ts'

export const mcpKeys = keyFamily('mcp-access')
