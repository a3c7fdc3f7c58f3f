import { queryOptions } from '@tanstack/react-query'
import { McpService } from './mcpService.ts'
import { mcpKeys } from './queryKeys.ts'

// The query options of the MCP access reads.
export const McpQueries = {
  internalUsers: () => queryOptions({ queryKey: mcpKeys.lists(), queryFn: McpService.getInternalUsers }),
  myAccess: () => queryOptions({ queryKey: mcpKeys.detail('me'), queryFn: McpService.getMyInternalAccess }),
  publicAccess: () => queryOptions({ queryKey: mcpKeys.detail('public'), queryFn: McpService.getPublicAccess }),
}
