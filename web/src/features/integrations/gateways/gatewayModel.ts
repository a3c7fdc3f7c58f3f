// The payment gateways whose webhooks post payments into the books, and the
// rules of their forms. The service never returns a saved credential, only a
// flag telling that it holds one.

export type GatewayId = 'moniepoint' | 'hydrogenpay'

export interface CredentialField {
  key: string
  label: string
  // The profile flag that tells the service holds this credential.
  saved: string
  // Needed before the gateway counts as configured.
  required: boolean
}

export interface GatewayWebhook {
  key: string
  label: string
}

export interface Gateway {
  id: GatewayId
  name: string
  profileKey: string
  fields: readonly CredentialField[]
  webhooks: readonly GatewayWebhook[]
  // What the outlet's first list of IDs holds, and whether it has POS terminals.
  idsLabel: string
  terminals: boolean
}

export const Gateways: readonly Gateway[] = [
  {
    id: 'moniepoint',
    name: 'Moniepoint',
    profileKey: 'moniepoint',
    fields: [
      { key: 'clientId', label: 'Client ID', saved: 'clientIdSaved', required: true },
      { key: 'clientSecret', label: 'Client secret', saved: 'clientSecretSaved', required: true },
      { key: 'webhookSecretKey', label: 'Webhook secret', saved: 'webhookSecretKeySaved', required: true },
    ],
    webhooks: [{ key: 'moniepoint', label: 'Payment webhook' }],
    idsLabel: 'Device IDs',
    terminals: false,
  },
  {
    id: 'hydrogenpay',
    name: 'HydrogenPay',
    profileKey: 'hydrogenPay',
    fields: [
      { key: 'secretKey', label: 'Secret key', saved: 'secretKeySaved', required: true },
      { key: 'publicKey', label: 'Public key', saved: 'publicKeySaved', required: true },
      { key: 'posWebhookKey', label: 'POS webhook key', saved: 'posWebhookKeySaved', required: false },
    ],
    webhooks: [
      { key: 'hydrogenDynamic', label: 'Dynamic account webhook' },
      { key: 'hydrogenStatic', label: 'Static account webhook' },
      { key: 'hydrogenPos', label: 'POS webhook' },
    ],
    idsLabel: 'Virtual account IDs',
    terminals: true,
  },
]

export interface GatewayProfile {
  configured: boolean
  accountId: string
  saved: Readonly<Record<string, boolean>>
}

export interface OutletMapping {
  outletId: string
  timezone: number
  ids: string[]
  terminals: string[]
}

export interface DepositAccount {
  universalId: string
  accountId: string
  description: string
}

export interface GatewaySettings {
  timezone: number
  profiles: Readonly<Record<GatewayId, GatewayProfile>>
  // Each gateway's saved time zone and IDs, per outlet.
  mappings: Readonly<Record<GatewayId, readonly OutletMapping[]>>
  accounts: readonly DepositAccount[]
  outlets: readonly { outletId: string; description: string }[]
  webhookUrls: Readonly<Record<string, string>>
  autoPaymentsEnabled: boolean
}

export type GatewayState = 'Not set up' | 'Update bank account' | 'Configured' | 'Incomplete'

// The deposit account a saved account id names: by its universal id, or by the account id as text.
export const resolvedAccount = (settings: GatewaySettings, accountId: string): DepositAccount | undefined =>
  accountId === '' ? undefined : (settings.accounts.find((account) => account.universalId === accountId) ?? settings.accounts.find((account) => account.accountId === accountId))

export function gatewayState(settings: GatewaySettings, gateway: Gateway): GatewayState {
  const profile = settings.profiles[gateway.id]
  if (!profile.configured) return 'Not set up'
  const account = resolvedAccount(settings, profile.accountId)
  // An account saved under an older id still resolves for the form, but wants saving again.
  if (profile.accountId !== '' && !settings.accounts.some((one) => one.universalId === profile.accountId)) return 'Update bank account'
  const complete = gateway.fields.every((field) => !field.required || profile.saved[field.saved])
  return account && complete ? 'Configured' : 'Incomplete'
}

// What a credentials save sends: the account, the time zone and the fields typed.
// A field left blank is left out, so the service keeps what it holds — an empty
// text would wipe it.
export function credentialsBody(gateway: Gateway, typed: Readonly<Record<string, string>>, accountId: string, timezone: number): Record<string, unknown> {
  const body: Record<string, unknown> = { accountId, timezone }
  for (const field of gateway.fields) {
    const value = (typed[field.key] ?? '').trim()
    if (value !== '') body[field.key] = value
  }
  return body
}

// IDs added to a list: the text split at commas and line breaks, trimmed, with
// empty entries and any ID already held (in any case) dropped.
export function addIds(held: readonly string[], text: string): string[] {
  const seen = new Set(held.map((id) => id.toLowerCase()))
  const added: string[] = []
  for (const part of text.split(/[,\r\n]+/)) {
    const id = part.trim()
    if (id === '' || seen.has(id.toLowerCase())) continue
    seen.add(id.toLowerCase())
    added.push(id)
  }
  return [...held, ...added]
}

// The mapping cards a gateway starts with: the outlets holding IDs of it.
export const savedCards = (settings: GatewaySettings, gateway: GatewayId): OutletMapping[] =>
  settings.mappings[gateway].filter((mapping) => mapping.ids.length + mapping.terminals.length > 0)

// A card's values once its outlet is chosen: what that outlet has saved, else the profile's time zone and no IDs.
export const cardFor = (settings: GatewaySettings, gateway: GatewayId, outletId: string): OutletMapping =>
  settings.mappings[gateway].find((mapping) => mapping.outletId === outletId) ?? { outletId, timezone: settings.timezone, ids: [], terminals: [] }

export const TimeZones: readonly number[] = Array.from({ length: 27 }, (_, index) => index - 12)

export const timeZoneText = (hours: number): string => (hours === 0 ? 'UTC' : `UTC${hours > 0 ? '+' : '−'}${String(Math.abs(hours))}`)

// The first problem of a set of mapping cards, or null; checked before any request.
export function mappingProblem(cards: readonly { outletId: string }[], accountId: string): string | null {
  if (cards.some((card) => card.outletId === '')) return 'Choose an outlet on every mapping card.'
  const outlets = cards.map((card) => card.outletId)
  if (new Set(outlets).size !== outlets.length) return 'Choose each outlet only once.'
  if (accountId === '') return 'Choose the bank account for deposits.'
  return null
}

export const mappingsSavedText = (count: number): string => `${String(count)} outlet payment ${count === 1 ? 'mapping' : 'mappings'} saved`
