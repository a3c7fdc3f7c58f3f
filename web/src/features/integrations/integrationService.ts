import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { entryOf } from './catalogue.ts'
import { withoutSecrets, type ConfigValues } from './secretConfig.ts'

export interface IntegrationRecord {
  id: string
  category: string
  catalogId: string
  name: string
  config: ConfigValues
  scopes: string[]
  active: boolean
  apiKeyPrefix: string | null
  keyVersion: number
  description: string
}

const Text = z.string().nullish().catch(null)

const Record = z
  .looseObject({
    id: z.union([z.string(), z.number()]).transform(String),
    category: z.string().catch(''),
    catalogId: z.string().catch(''),
    name: z.string().catch(''),
    config: z.record(z.string(), z.unknown()).nullish().catch(null),
    scopes: z.array(z.string()).nullish().catch(null),
    status: Text,
    apiKeyPrefix: Text,
    keyVersion: z.number().nullish().catch(null),
    description: Text,
  })
  .transform(
    (record): IntegrationRecord => ({
      id: record.id,
      category: record.category,
      catalogId: record.catalogId,
      name: record.name,
      config: withoutSecrets(entryOf(record.catalogId), record.config ?? {}),
      scopes: record.scopes ?? [],
      active: record.status === 'active',
      apiKeyPrefix: record.apiKeyPrefix || null,
      keyVersion: record.keyVersion ?? 1,
      description: record.description ?? '',
    }),
  )

// A write's reply: the record's id and a key issued for the outside platform, when
// either came. The key is handed to the view that shows it once, never cached.
export interface IssuedKey {
  id: string | null
  generatedApiKey: string | null
}

const Issued = z
  .unknown()
  .transform((reply): IssuedKey => {
    const body = typeof reply === 'object' && reply !== null ? (reply as { id?: unknown; generatedApiKey?: unknown }) : {}
    return {
      id: typeof body.id === 'string' || typeof body.id === 'number' ? String(body.id) : null,
      generatedApiKey: typeof body.generatedApiKey === 'string' && body.generatedApiKey !== '' ? body.generatedApiKey : null,
    }
  })

const Checked = z.unknown().transform((reply) => {
  const body = typeof reply === 'object' && reply !== null ? (reply as { success?: unknown; healthy?: unknown }) : {}
  return body.success !== false && body.healthy !== false
})

const byId = (id: string) => `/settings/integrations/${encodeURIComponent(id)}`

export const listIntegrations = endpoint({ method: 'GET', path: '/settings/integrations', reply: z.array(Record).nullable().transform((rows) => rows ?? []), label: 'Get Integrations' })
const create = endpoint({ method: 'POST', safety: 'plain', path: '/settings/integrations', reply: Issued, label: 'Create Integration' })
const update = endpoint({ method: 'PUT', safety: 'plain', path: byId, reply: Issued, label: 'Update Integration' })
const remove = endpoint({ method: 'DELETE', safety: 'plain', path: byId, reply: Acknowledged, label: 'Delete Integration' })
const check = endpoint({ method: 'POST', safety: 'plain', path: (id: string) => `${byId(id)}/test`, reply: Checked, label: 'Test Integration', read: 'envelope' })
const rotate = endpoint({ method: 'POST', safety: 'plain', path: (id: string) => `${byId(id)}/rotate-key`, reply: Issued, label: 'Rotate Integration Key' })

export interface IntegrationDraft {
  category: string
  catalogId: string
  name: string
  config: ConfigValues
  scopes: string[]
}

export const IntegrationService = {
  create: (draft: IntegrationDraft) => create({ body: { ...draft, status: 'active' } }),
  update: (id: string, draft: IntegrationDraft) => update({ params: id, body: draft }),
  remove: (id: string) => remove({ params: id }),
  test: (id: string) => check({ params: id, body: {} }),
  rotate: (id: string) => rotate({ params: id, body: {} }),
} as const
