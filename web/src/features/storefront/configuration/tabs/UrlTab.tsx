import { useEffect, useState } from 'react'
import { Copy } from 'lucide-react'
import { Alert } from '../../../../kit/Alert.tsx'
import { Button } from '../../../../kit/Button.tsx'
import { showToast } from '../../../../kit/toastStore.ts'
import { settings } from '../../../../platform/config/settings.ts'
import { ConfigurationService, type Credentials } from '../configurationService.ts'
import { Group } from '../formParts.tsx'

const Masked = '•'.repeat(32)
const CredentialsFailed = 'Could not load credentials. You may not have the required permissions.'

type Load = { state: 'loading' } | { state: 'failed' } | { state: 'loaded'; credentials: Credentials }

async function copied(text: string, what: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(text)
    showToast(`${what} copied`, 'success')
  } catch {
    showToast(`The ${what.toLowerCase()} could not be copied.`, 'error')
  }
}

// The storefront's credentials. The key is held only by this tab while it is
// open (never in the query cache or storage) and is never shown: it is copied.
export function UrlTab() {
  const [load, setLoad] = useState<Load>({ state: 'loading' })
  useEffect(() => {
    const stop = new AbortController()
    ConfigurationService.credentials({ signal: stop.signal }).then(
      (credentials) => { setLoad({ state: 'loaded', credentials }) },
      () => { if (!stop.signal.aborted) setLoad({ state: 'failed' }) },
    )
    return () => { stop.abort() }
  }, [])
  const endpointAddress = `${settings.apiBaseUrl}/integration`
  return (
    <div className="sf-tab">
      <Group title="Storefront connection">
        <p className="sf-note">Enter these in the storefront so it can reach this business.</p>
        {load.state === 'loading' && <p role="status">Loading credentials…</p>}
        {load.state === 'failed' && <Alert>{CredentialsFailed}</Alert>}
        {load.state === 'loaded' && (
          <dl className="sf-facts">
            <dt>Business ID</dt>
            <dd>
              <code>{load.credentials.businessId}</code>
              <Button size="sm" variant="ghost" icon={<Copy size={14} />} aria-label="Copy business ID" onClick={() => void copied(load.credentials.businessId, 'Business ID')}>Copy</Button>
            </dd>
            <dt>API key</dt>
            <dd>
              <code aria-label="API key, hidden">{Masked}</code>
              <Button size="sm" variant="ghost" icon={<Copy size={14} />} aria-label="Copy API key" disabled={load.credentials.apiKey === ''} onClick={() => void copied(load.credentials.apiKey, 'API key')}>Copy</Button>
            </dd>
          </dl>
        )}
        <dl className="sf-facts">
          <dt>Endpoint</dt>
          <dd>
            <code>{endpointAddress}</code>
            <Button size="sm" variant="ghost" icon={<Copy size={14} />} aria-label="Copy endpoint" onClick={() => void copied(endpointAddress, 'Endpoint')}>Copy</Button>
          </dd>
        </dl>
      </Group>
    </div>
  )
}
