import { Button } from '../../../kit/Button.tsx'
import { Field, Select } from '../../../kit/Field.tsx'
import type { DepositAccount, Gateway, GatewayProfile } from './gatewayModel.ts'
import { SecretField } from './SecretField.tsx'

export interface CredentialsDraft {
  accountId: string
  // Only what the user typed; a saved credential is never here.
  typed: Readonly<Record<string, string>>
}

interface CredentialsFormProps {
  gateway: Gateway
  profile: GatewayProfile
  accounts: readonly DepositAccount[]
  draft: CredentialsDraft
  onDraft: (draft: CredentialsDraft) => void
  busy: boolean
  onSave: () => void
}

export function CredentialsForm({ gateway, profile, accounts, draft, onDraft, busy, onSave }: CredentialsFormProps) {
  return (
    <form
      className="gateway-credentials"
      aria-label={`${gateway.name} credentials`}
      onSubmit={(event) => {
        event.preventDefault()
        onSave()
      }}
    >
      <Field label="Payment destination" help="The bank account that receives this gateway's deposits.">
        {({ id, describedBy }) => (
          <Select id={id} aria-describedby={describedBy} value={draft.accountId} disabled={busy} onChange={(event) => { onDraft({ ...draft, accountId: event.target.value }) }}>
            <option value="">Choose a bank account</option>
            {accounts.map((account) => (
              <option key={account.universalId} value={account.universalId}>
                {account.description}
              </option>
            ))}
          </Select>
        )}
      </Field>
      {gateway.fields.map((field) => (
        <SecretField
          key={field.key}
          label={field.label}
          saved={profile.saved[field.saved]}
          value={draft.typed[field.key] ?? ''}
          disabled={busy}
          onChange={(value) => { onDraft({ ...draft, typed: { ...draft.typed, [field.key]: value } }) }}
        />
      ))}
      <div className="gateway-actions">
        <Button type="submit" variant="primary" busy={busy} busyText="Saving…">
          Save credentials
        </Button>
      </div>
    </form>
  )
}
