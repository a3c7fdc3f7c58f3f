import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { describeError } from '../../platform/api/describeError.ts'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { TextField } from '../../kit/Field.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'
import { McpService, scopesOf, type PublicAccess } from './mcpService.ts'
import { McpQueries } from './mcpQueries.ts'
import { mcpKeys } from './queryKeys.ts'
import './assistant.css'

const PublicCapabilities = [
  { id: 'public.products.read', label: 'Search public products' },
  { id: 'public.availability.read', label: 'Check availability' },
] as const

function PublicAccessForm({ saved }: { saved: PublicAccess | null }) {
  const client = useQueryClient()
  const [phoneNumberId, setPhoneNumberId] = useState(saved?.recipientPhoneNumberId ?? '')
  const [display, setDisplay] = useState('')
  const [capabilities, setCapabilities] = useState<string[]>(() => {
    const scopes = scopesOf(saved?.scope ?? '')
    return scopes.length > 0 ? scopes : PublicCapabilities.map((capability) => capability.id)
  })
  const [active, setActive] = useState(saved?.isActive ?? false)
  const [checked, setChecked] = useState(false)
  const [busy, setBusy] = useState(false)
  const [failure, setFailure] = useState<string | null>(null)
  const missing = phoneNumberId.trim() === ''

  const save = async (): Promise<void> => {
    setChecked(true)
    if (missing || busy) return
    setBusy(true)
    setFailure(null)
    try {
      const outlet = BusinessContext.getCurrentOutletId()
      await McpService.savePublicAccess({
        recipientPhoneNumberId: phoneNumberId.trim(),
        displayPhoneNumber: display.trim(),
        outletId: saved?.outletId ?? (outlet === null ? null : Number(outlet)),
        isActive: active,
        capabilities,
      })
      showToast('Public MCP access saved.', 'success')
      setDisplay('')
      await client.invalidateQueries({ queryKey: mcpKeys.detail('public') })
    } catch (error) {
      setFailure(describeError(error, 'Public MCP access could not be saved.'))
    } finally {
      setBusy(false)
    }
  }

  return (
    <form className="mcp-public" noValidate onSubmit={(event) => { event.preventDefault(); void save() }}>
      <p className="muted">Customers ask about public products and availability through this number. Public access does not include private sales, transactions, or exact stock counts.</p>
      {failure && <Alert>{failure}</Alert>}
      <TextField label="WhatsApp phone-number ID *" value={phoneNumberId} error={checked && missing ? 'Required' : undefined} onChange={(event) => { setPhoneNumberId(event.target.value) }} />
      <TextField
        label="Customer-support number to display"
        type="tel"
        value={display}
        help={saved?.maskedDisplayPhoneNumber ? `Currently saved: ${saved.maskedDisplayPhoneNumber}. Leave blank to keep it.` : undefined}
        onChange={(event) => { setDisplay(event.target.value) }}
      />
      <fieldset className="mcp-capabilities">
        <legend>Capabilities</legend>
        {PublicCapabilities.map((capability) => (
          <Checkbox
            key={capability.id}
            className="mcp-permission"
            label={capability.label}
            checked={capabilities.includes(capability.id)}
            onChange={(event) => { setCapabilities(event.target.checked ? [...capabilities, capability.id] : capabilities.filter((id) => id !== capability.id)) }}
          />
        ))}
      </fieldset>
      <Checkbox className="mcp-permission" role="switch" checked={active} onChange={(event) => { setActive(event.target.checked) }} label="Enable public access" />
      <div>
        <Button type="submit" variant="primary" busy={busy} busyText="Saving…">Save</Button>
      </div>
    </form>
  )
}

// The settings page's "Public MCP support".
export function PublicMcpSection() {
  const saved = useQuery(McpQueries.publicAccess())
  return (
    <Card title="Public MCP support">
      {saved.isPending && <p role="status">Loading…</p>}
      {saved.isError && <Alert action={<Button size="sm" onClick={() => void saved.refetch()}>Try again</Button>}>{describeError(saved.error, 'Public MCP settings could not be loaded.')}</Alert>}
      {saved.isSuccess && <PublicAccessForm saved={saved.data} />}
    </Card>
  )
}
