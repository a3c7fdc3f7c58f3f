import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { record } from '../../../platform/api/memberNames.ts'
import { BrisklaneConfig } from './configDocument.ts'
import { BrisklaneLogistics } from './logisticsDocument.ts'

const said = (body: unknown, member: string): string => {
  const value = typeof body === 'object' && body !== null ? (body as Record<string, unknown>)[member] : undefined
  return typeof value === 'string' ? value : ''
}
const readFailure = (status: number): string => `HTTP ${String(status)}`
const writeFailure = (status: number, body: unknown): string => said(body, 'detail') || said(body, 'title') || readFailure(status)
const read = { failure: readFailure }
// A document every save starts from: its failure says so.
const documentFailure = (what: string) => ({ failure: (status: number) => `Could not load the ${what} (${readFailure(status)}). Nothing can be saved until they load.` })
const write = { failure: writeFailure }

const Credentials = record({ businessId: z.union([z.string(), z.number()]).catch('').transform(String), apiKey: z.string().catch('') })
export type Credentials = z.output<typeof Credentials>

const Store = record({ id: z.coerce.number(), name: z.string().catch('') })
const OutletWithStores = record({ id: z.coerce.number(), name: z.string().catch(''), stores: z.array(Store).catch([]) })
export type OutletWithStores = z.output<typeof OutletWithStores>

const AvailableFilter = record({ id: z.union([z.string(), z.number()]).transform(String), name: z.string().catch('') })
export type AvailableFilter = z.output<typeof AvailableFilter>

const Point = record({ lat: z.coerce.number(), lng: z.coerce.number() })
const Uploaded = record({ url: z.string() })

const getConfig = endpoint({ method: 'GET', path: '/settings/brisklane/config', reply: BrisklaneConfig.nullable(), label: 'Storefront Settings', options: documentFailure('storefront settings') })
const putConfig = endpoint({ method: 'PUT', safety: 'plain', path: '/settings/brisklane/config', reply: Acknowledged, label: 'Save Storefront Settings', options: write })
const getLogistics = endpoint({ method: 'GET', path: '/settings/brisklane/logistics', reply: BrisklaneLogistics.nullable(), label: 'Storefront Logistics', options: documentFailure('delivery settings') })
const putLogistics = endpoint({ method: 'PUT', safety: 'plain', path: '/settings/brisklane/logistics', reply: Acknowledged, label: 'Save Storefront Logistics', options: write })
const getCredentials = endpoint({ method: 'GET', path: '/settings/integration-key', reply: Credentials, label: 'Storefront Credentials', options: read })
const getOutlets = endpoint({ method: 'GET', path: '/settings/brisklane/outlets-with-stores', reply: z.array(OutletWithStores).catch([]), label: 'Storefront Outlets', options: read })
const getFilters = endpoint({ method: 'GET', path: '/settings/brisklane/available-filters', reply: z.array(AvailableFilter).catch([]), label: 'Storefront Filters', options: read })
const geocode = endpoint({
  method: 'GET',
  path: (address: string) => `/settings/brisklane/maps/geocode-address?address=${encodeURIComponent(address)}`,
  reply: Point.nullable().catch(null),
  label: 'Geocode Address',
  options: read,
})
const putOutletAddress = endpoint({ method: 'PUT', safety: 'plain', path: '/settings/brisklane/outlet-address', reply: Acknowledged, label: 'Save Outlet Address', options: write })
const upload = endpoint({ method: 'POST', safety: 'plain', path: '/settings/brisklane/assets/upload', reply: Uploaded, label: 'Upload Storefront Image', options: write })

export type AssetType = 'logo' | 'banner'

export const ConfigurationService = {
  config: getConfig,
  saveConfig: (document: BrisklaneConfig) => putConfig({ body: document }),
  logistics: getLogistics,
  saveLogistics: (document: Record<string, unknown>) => putLogistics({ body: document }),
  credentials: getCredentials,
  outlets: getOutlets,
  filters: getFilters,
  geocode: (address: string) => geocode({ params: address }),
  saveOutletAddress: (outletId: number, address: string) => putOutletAddress({ body: { outletId, address } }),
  async upload(file: File, assetType: AssetType): Promise<string> {
    const form = new FormData()
    form.append('file', file)
    form.append('assetType', assetType)
    return (await upload({ body: form })).url
  },
}
