import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { AuditEvent } from './auditModel.ts'

const AuditPage = z.looseObject({
  items: z.array(AuditEvent).catch([]),
  nextCursor: z.string().nullish().catch(null),
  archiveNotice: z.string().nullish().catch(null),
})
export type AuditPage = z.output<typeof AuditPage>

export const searchAudit = endpoint({ method: 'GET', path: (query: string) => `/security-audit${query}`, reply: AuditPage, label: 'Search security audit', withoutOutlet: true })
