import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { Acknowledged } from '../../../platform/api/acknowledged.ts'

export interface DataApiApp {
  id: string
  name: string
  permissions: string[]
  webhookUrl: string
  active: boolean
  apiKeyPrefix: string | null
  createdAt: string
}

const App = z
  .looseObject({
    id: z.union([z.string(), z.number()]).transform(String),
    name: z.string().catch(''),
    permissions: z.array(z.string()).nullish().catch(null),
    webhookUrl: z.string().nullish().catch(null),
    status: z.string().nullish().catch(null),
    apiKeyPrefix: z.string().nullish().catch(null),
    createdAt: z.string().nullish().catch(null),
  })
  // The key a create or rotate reply carries is read apart, never kept with the app.
  .transform(
    (app): DataApiApp => ({
      id: app.id,
      name: app.name,
      permissions: app.permissions ?? [],
      webhookUrl: app.webhookUrl ?? '',
      active: app.status !== 'revoked',
      apiKeyPrefix: app.apiKeyPrefix || null,
      createdAt: app.createdAt ?? '',
    }),
  )

const Issued = z.unknown().transform((reply) => {
  const body = typeof reply === 'object' && reply !== null ? (reply as { id?: unknown; apiKey?: unknown }) : {}
  return {
    id: typeof body.id === 'string' || typeof body.id === 'number' ? String(body.id) : null,
    apiKey: typeof body.apiKey === 'string' && body.apiKey !== '' ? body.apiKey : null,
  }
})

const byId = (id: string) => `/settings/data-api/apps/${encodeURIComponent(id)}`

export const listApps = endpoint({ method: 'GET', path: '/settings/data-api/apps', reply: z.array(App).nullable().transform((apps) => apps ?? []), label: 'Get Data API Apps' })
const create = endpoint({ method: 'POST', safety: 'plain', path: '/settings/data-api/apps', reply: Issued, label: 'Create Data API App' })
const update = endpoint({ method: 'PUT', safety: 'plain', path: byId, reply: Acknowledged, label: 'Update Data API App' })
const revoke = endpoint({ method: 'DELETE', safety: 'plain', path: byId, reply: Acknowledged, label: 'Revoke Data API App' })
const rotate = endpoint({ method: 'POST', safety: 'plain', path: (id: string) => `${byId(id)}/rotate-key`, reply: Issued, label: 'Rotate Data API Key' })

export interface AppDraft {
  name: string
  permissions: string[]
  webhookUrl: string
}

export const DataApiService = {
  create: (draft: AppDraft) => create({ body: draft }),
  update: (id: string, draft: AppDraft) => update({ params: id, body: draft }),
  revoke: (id: string) => revoke({ params: id }),
  rotate: (id: string) => rotate({ params: id, body: {} }),
} as const
