import { describe, expect, it } from 'vitest'
import { isSensitiveKey } from '../../platform/telemetry/sanitize.ts'
import { Catalogue, entryOf, type CatalogueEntry } from './catalogue.ts'
import { configToSend, connectProblem, formValues, withoutSecrets } from './secretConfig.ts'

const entry = (id: string): CatalogueEntry => {
  const found = entryOf(id)
  if (!found) throw new Error(`no catalogue entry ${id}`)
  return found
}

describe('secrets of a connection', () => {
  it.each([
    { id: 'stripe', saved: { secretKey: 'sk_live_1', publishableKey: 'pk_live_1', webhookSecret: 'whsec_1' }, kept: { publishableKey: 'pk_live_1' } },
    { id: 'chowdeck', saved: { apiKey: 'sk_1', merchantReference: 'shop', deliveryMarkup: 12 }, kept: { merchantReference: 'shop', deliveryMarkup: '12' } },
    // A platform the page does not know still loses whatever is named like a secret.
    { id: 'unknown', saved: { token: 't', generatedApiKey: 'k', clientSecret: 'c', region: 'eu', nested: { a: 1 } }, kept: { region: 'eu' } },
  ])('$id: the page keeps no saved secret', ({ id, saved, kept }) => {
    expect(withoutSecrets(entryOf(id), saved)).toEqual(kept)
  })

  it('starts a form with the saved plain values and every secret blank', () => {
    expect(formValues(entry('stripe'), { publishableKey: 'pk_live_1' })).toEqual({ secretKey: '', publishableKey: 'pk_live_1', webhookSecret: '' })
  })

  it.each([
    { name: 'a blank secret is left out, so the saved one stays', values: { secretKey: ' ', publishableKey: 'pk_2', webhookSecret: '' }, sent: { publishableKey: 'pk_2' } },
    { name: 'a typed secret is sent trimmed', values: { secretKey: ' sk_new ', publishableKey: 'pk_2', webhookSecret: '' }, sent: { secretKey: 'sk_new', publishableKey: 'pk_2' } },
    { name: 'a cleared plain field is sent empty', values: { secretKey: '', publishableKey: '', webhookSecret: '' }, sent: { publishableKey: '' } },
  ])('$name', ({ values, sent }) => {
    expect(configToSend(entry('stripe'), values)).toEqual(sent)
  })

  it.each<{ name: string; id: string; values: Record<string, string>; scopes: string[]; editing: boolean; problem: string | null }>([
    { name: 'no platform', id: '', values: {}, scopes: [], editing: false, problem: 'Please select a platform.' },
    { name: 'a required field blank', id: 'paystack', values: { secretKey: 'sk', publicKey: ' ' }, scopes: [], editing: false, problem: 'Public Key is required.' },
    { name: 'a new secret blank', id: 'squad', values: { secretKey: '' }, scopes: [], editing: false, problem: 'Secret Key is required.' },
    { name: 'a saved secret kept blank when editing', id: 'squad', values: { secretKey: '' }, scopes: [], editing: true, problem: null },
    { name: 'an optional field blank', id: 'chowdeck', values: { apiKey: 'k', merchantReference: 'm', deliveryMarkup: '' }, scopes: [], editing: false, problem: null },
    { name: 'no permission where offered', id: 'custom_ecommerce', values: { platformName: 'Shop' }, scopes: [], editing: false, problem: 'Select at least one API permission.' },
    { name: 'no configuration needed', id: 'brisklane', values: {}, scopes: [], editing: false, problem: null },
  ])('checks $name', ({ id, values, scopes, editing, problem }) => {
    expect(connectProblem(entryOf(id), values, scopes, editing)).toBe(problem)
  })

  it('names every secret field so the telemetry sanitiser removes it', () => {
    const secrets = Catalogue.flatMap((option) => option.fields.filter((field) => field.type === 'password').map((field) => field.key))
    for (const name of [...secrets, 'generatedApiKey', 'apiKey', 'clientSecret', 'webhookSecretKey', 'posWebhookKey']) expect(isSensitiveKey(name), name).toBe(true)
  })
})
