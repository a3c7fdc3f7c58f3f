import { infiniteQueryOptions, useQuery, useQueryClient } from '@tanstack/react-query'
import { auditQuery, type AuditFilters } from './audit/auditModel.ts'
import { searchAudit } from './audit/auditService.ts'
import { IntegrationService, listIntegrations, type IntegrationDraft, type IntegrationRecord } from './integrationService.ts'
import { integrationKeys, securityAuditKeys } from './queryKeys.ts'

export const SaveFailedText = 'Failed to save integration. Please try again.'

export function useIntegrations() {
  return useQuery(listIntegrations.query(integrationKeys.lists()))
}

// The list read again from the service, whatever the cache holds.
export function useReloadIntegrations(): () => Promise<IntegrationRecord[]> {
  const client = useQueryClient()
  return () => client.query({ ...listIntegrations.query(integrationKeys.lists()), staleTime: 0 })
}

export interface SavedConnection {
  record: IntegrationRecord | null
  // Shown once by the caller; it goes into no cache.
  generatedApiKey: string | null
}

// Saves a connection and reads the list back. A new connection the service
// answered without naming is looked for in that list; when it is not there the
// save is not taken as done, rather than a card shown under an invented id.
export async function saveConnection(
  draft: IntegrationDraft,
  editing: IntegrationRecord | null,
  known: readonly IntegrationRecord[],
  reload: () => Promise<IntegrationRecord[]>,
): Promise<SavedConnection> {
  const reply = editing ? await IntegrationService.update(editing.id, draft) : await IntegrationService.create(draft)
  const rows = await reload()
  if (editing) return { record: rows.find((row) => row.id === editing.id) ?? null, generatedApiKey: reply.generatedApiKey }
  const before = new Set(known.map((row) => row.id))
  const record = reply.id !== null ? (rows.find((row) => row.id === reply.id) ?? null) : (rows.find((row) => !before.has(row.id) && row.catalogId === draft.catalogId) ?? null)
  if (reply.id === null && record === null) throw new Error(SaveFailedText)
  return { record, generatedApiKey: reply.generatedApiKey }
}

// The security audit's events, a page at a time under the filters searched.
export const securityAuditQuery = (filters: AuditFilters) =>
  infiniteQueryOptions({
    queryKey: securityAuditKeys.list(filters),
    queryFn: ({ pageParam, signal }) => searchAudit({ params: auditQuery(filters, pageParam), signal }),
    initialPageParam: null as string | null,
    getNextPageParam: (last) => last.nextCursor || undefined,
  })
