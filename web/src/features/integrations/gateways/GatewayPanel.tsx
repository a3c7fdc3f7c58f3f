import { useState } from 'react'
import { Badge, type Tone } from '../../../kit/Badge.tsx'
import { useSingleFlight } from '../../../kit/singleFlight.ts'
import { showToast } from '../../../kit/toastStore.ts'
import { CredentialsForm, type CredentialsDraft } from './CredentialsForm.tsx'
import { credentialsBody, gatewayState, resolvedAccount, type Gateway, type GatewaySettings, type GatewayState } from './gatewayModel.ts'
import { GatewayService } from './gatewayService.ts'
import { OutletMappings } from './OutletMappings.tsx'
import { WebhookAddresses } from './WebhookAddresses.tsx'

const StateTones: Record<GatewayState, Tone> = { 'Not set up': 'neutral', 'Update bank account': 'warning', Configured: 'success', Incomplete: 'warning' }

export const AccountMissingText = 'Choose the bank account in Payment destination before saving.'

// One gateway: its state, credentials, webhook addresses and outlet mappings.
export function GatewayPanel({ gateway, settings, reload }: { gateway: Gateway; settings: GatewaySettings; reload: () => Promise<unknown> }) {
  const profile = settings.profiles[gateway.id]
  const startAccount = resolvedAccount(settings, profile.accountId)?.universalId ?? ''
  const [draft, setDraft] = useState<CredentialsDraft>({ accountId: startAccount, typed: {} })
  const flight = useSingleFlight()
  const state = gatewayState(settings, gateway)
  const send = async (): Promise<void> => {
    await GatewayService.saveCredentials(gateway.id, credentialsBody(gateway, draft.typed, draft.accountId, settings.timezone))
    // What was typed is with the service now; the page keeps none of it.
    setDraft((held) => ({ ...held, typed: {} }))
  }
  const saveCredentials = async (): Promise<void> => {
    if (draft.accountId === '') {
      showToast(AccountMissingText, 'error')
      return
    }
    await flight.start({ run: send, reload, success: () => `${gateway.name} settings saved`, failure: 'Could not save payment settings.' })
  }
  return (
    <div className="gateway-panel">
      <p className="gateway-state">
        <span>{gateway.name}</span> <Badge tone={StateTones[state]}>{state}</Badge>
      </p>
      <section className="gateway-section" aria-labelledby={`${gateway.id}-credentials`}>
        <h4 id={`${gateway.id}-credentials`}>Credentials</h4>
        <CredentialsForm gateway={gateway} profile={profile} accounts={settings.accounts} draft={draft} onDraft={setDraft} busy={flight.busy} onSave={() => void saveCredentials()} />
      </section>
      <section className="gateway-section" aria-labelledby={`${gateway.id}-webhooks`}>
        <h4 id={`${gateway.id}-webhooks`}>Webhook addresses</h4>
        <WebhookAddresses gateway={gateway} urls={settings.webhookUrls} />
      </section>
      <OutletMappings
        gateway={gateway}
        settings={settings}
        accountId={draft.accountId}
        credentialsFirst={!profile.configured || draft.accountId !== profile.accountId}
        saveCredentials={send}
        reload={reload}
      />
    </div>
  )
}
