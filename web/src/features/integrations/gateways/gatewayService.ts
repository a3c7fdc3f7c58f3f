import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { Gateways, type GatewayId, type GatewayProfile, type GatewaySettings, type OutletMapping } from './gatewayModel.ts'

const Id = z.union([z.string(), z.number()]).nullish().catch(null).transform((value) => (value === null || value === undefined ? '' : String(value)))
const Ids = z.array(z.union([z.string(), z.number()]).transform(String)).nullish().catch(null).transform((ids) => ids ?? [])
const Hours = z.number().nullish().catch(null)

const Outlet = z.looseObject({ outletId: Id, timezone: Hours, moniepointDevices: Ids, hydrogenVirtualAccounts: Ids, hydrogenPosTerminals: Ids })
const Profile = z.record(z.string(), z.unknown()).nullish().catch(null)

// Only the flags and the account of a gateway's profile are kept: a credential
// the service sent by mistake goes into no cache.
function profileOf(raw: Record<string, unknown> | null | undefined, flags: readonly string[]): GatewayProfile {
  const body = raw ?? {}
  const accountId = body.accountId
  return {
    configured: body.configured === true,
    accountId: typeof accountId === 'string' || typeof accountId === 'number' ? String(accountId) : '',
    saved: Object.fromEntries(flags.map((flag) => [flag, body[flag] === true])),
  }
}

const Settings = z
  .looseObject({
    profile: z
      .looseObject({ timezone: Hours, moniepoint: Profile, hydrogenPay: Profile, outlets: z.array(Outlet).nullish().catch(null) })
      .nullish()
      .catch(null),
    accounts: z.array(z.looseObject({ universalId: Id, accountId: Id, description: z.string().nullish().catch(null) })).nullish().catch(null),
    outlets: z.array(z.looseObject({ outletId: Id, description: z.string().nullish().catch(null) })).nullish().catch(null),
    webhookUrls: z.record(z.string(), z.unknown()).nullish().catch(null),
    autoPaymentsEnabled: z.boolean().nullish().catch(null),
  })
  .transform((reply): GatewaySettings => {
    const timezone = reply.profile?.timezone ?? 1
    const outlets = reply.profile?.outlets ?? []
    const mapped = (pick: (outlet: (typeof outlets)[number]) => { ids: string[]; terminals: string[] }): OutletMapping[] =>
      outlets.map((outlet) => ({ outletId: outlet.outletId, timezone: outlet.timezone ?? timezone, ...pick(outlet) }))
    const profiles = Object.fromEntries(
      Gateways.map((gateway) => {
        const raw = reply.profile?.[gateway.profileKey as 'moniepoint' | 'hydrogenPay']
        return [gateway.id, profileOf(raw, gateway.fields.map((field) => field.saved))]
      }),
    ) as Record<GatewayId, GatewayProfile>
    return {
      timezone,
      profiles,
      mappings: {
        moniepoint: mapped((outlet) => ({ ids: outlet.moniepointDevices, terminals: [] })),
        hydrogenpay: mapped((outlet) => ({ ids: outlet.hydrogenVirtualAccounts, terminals: outlet.hydrogenPosTerminals })),
      },
      accounts: (reply.accounts ?? []).map((account) => ({ universalId: account.universalId, accountId: account.accountId, description: account.description ?? account.accountId })),
      outlets: (reply.outlets ?? []).map((outlet) => ({ outletId: outlet.outletId, description: outlet.description ?? `Outlet ${outlet.outletId}` })),
      webhookUrls: Object.fromEntries(Object.entries(reply.webhookUrls ?? {}).filter((entry): entry is [string, string] => typeof entry[1] === 'string' && entry[1] !== '')),
      autoPaymentsEnabled: reply.autoPaymentsEnabled === true,
    }
  })

export const getGatewaySettings = endpoint({ method: 'GET', path: '/settings/payment-gateways', reply: Settings, label: 'Get Payment Gateways' })
const saveGateway = endpoint({ method: 'PUT', safety: 'plain', path: (gateway: GatewayId) => `/settings/payment-gateways/${gateway}`, reply: Acknowledged, label: 'Save Payment Gateway' })
const saveOutlet = endpoint({
  method: 'PUT',
  safety: 'plain',
  path: ({ gateway, outletId }: { gateway: GatewayId; outletId: string }) => `/settings/payment-gateways/${gateway}/outlets/${encodeURIComponent(outletId)}`,
  reply: Acknowledged,
  label: 'Save Outlet Payment Mapping',
})

export const GatewayService = {
  saveCredentials: (gateway: GatewayId, body: Record<string, unknown>) => saveGateway({ params: gateway, body }),
  saveMapping: (gateway: GatewayId, mapping: OutletMapping) =>
    saveOutlet({ params: { gateway, outletId: mapping.outletId }, body: { timezone: mapping.timezone, deviceIds: mapping.ids, hydrogenPosTerminals: mapping.terminals } }),
} as const
