import { Copy } from 'lucide-react'
import { Button } from '../../../kit/Button.tsx'
import { copyText } from '../copyText.ts'
import type { Gateway } from './gatewayModel.ts'

// The addresses the service gives the gateway to post payments to.
export function WebhookAddresses({ gateway, urls }: { gateway: Gateway; urls: Readonly<Record<string, string>> }) {
  return (
    <dl className="gateway-webhooks">
      {gateway.webhooks.map((webhook) => {
        const url = urls[webhook.key]
        return (
          <div key={webhook.key} className="gateway-webhooks__row">
            <dt>{webhook.label}</dt>
            {url ? (
              <dd>
                <code>{url}</code>
                <Button size="sm" icon={<Copy size={14} aria-hidden />} aria-label={`Copy ${webhook.label}`} onClick={() => { copyText(url, `${webhook.label} copied`, 'Could not copy the URL. Select and copy it instead.') }}>
                  Copy
                </Button>
              </dd>
            ) : (
              <dd className="integrations-note">Gateway address is not configured by the server.</dd>
            )}
          </div>
        )
      })}
    </dl>
  )
}
