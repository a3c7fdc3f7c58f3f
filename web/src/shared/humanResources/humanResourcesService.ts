import { ApiClient } from '../../platform/api/apiClient.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'

// The business service's human-resources area, used by staff, payroll and
// attendance: every path is relative to `/human-resources/`, every failure
// carries one label, and a reply yields its `data`, else the whole body.
const Root = '/human-resources/'
const Label = 'Human Resources'

export type QueryValue = string | number | boolean | null | undefined | readonly (string | number)[]

const isEmpty = (value: QueryValue): boolean =>
  value === null || value === undefined || value === '' || (Array.isArray(value) && value.length === 0)

// A list's query from its filter object; members that are null, undefined,
// empty text or an empty list are left out, a list repeats its name.
export function queryOf(filter: Readonly<Record<string, QueryValue>> = {}): string {
  const query = new URLSearchParams()
  for (const [name, value] of Object.entries(filter)) {
    if (isEmpty(value)) continue
    if (Array.isArray(value)) for (const item of value) query.append(name, String(item))
    else query.append(name, String(value))
  }
  const text = query.toString()
  return text === '' ? '' : `?${text}`
}

const options = (headers?: Record<string, string>) => {
  const call = signedIn()
  return { ...call, headers: { ...call.headers, ...headers }, reply: 'body' as const, label: Label }
}

async function dataOf(reply: Promise<{ data: unknown }>): Promise<unknown> {
  return (await reply).data
}

export const HumanResourcesService = {
  get: (path: string, filter?: Readonly<Record<string, QueryValue>>, signal?: AbortSignal): Promise<unknown> =>
    dataOf(ApiClient.get(`${Root}${path}${queryOf(filter)}`, { ...options(), signal })),
  post: (path: string, body: unknown = {}, headers?: Record<string, string>, signal?: AbortSignal): Promise<unknown> =>
    dataOf(ApiClient.post(`${Root}${path}`, body, { ...options(headers), signal })),
  put: (path: string, body: unknown, headers?: Record<string, string>): Promise<unknown> => dataOf(ApiClient.put(`${Root}${path}`, body, options(headers))),
  delete: (path: string): Promise<unknown> => dataOf(ApiClient.delete(`${Root}${path}`, options())),
  // A save without an id creates, with one replaces that record.
  save: (path: string, id: number | null | undefined, body: unknown): Promise<unknown> =>
    id === null || id === undefined ? HumanResourcesService.post(path, body) : HumanResourcesService.put(`${path}/${String(id)}`, body),
} as const
