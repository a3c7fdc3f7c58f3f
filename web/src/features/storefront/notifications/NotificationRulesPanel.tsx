import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import { notificationConnectionKeys, notificationRuleKeys } from '../queryKeys.ts'
import { NotificationConnection } from './NotificationConnection.tsx'
import { NotificationQueries } from './notificationQueries.ts'
import { NotificationService } from './notificationService.ts'
import { RuleDialog } from './RuleDialog.tsx'
import { Email, type NotificationRule } from './ruleModel.ts'
import '../configuration/configuration.css'

type Editing = { rule: NotificationRule | null } | null

// Customer notifications for storefront events: the delivery connection,
// then one rule per event.
export function NotificationRulesPanel() {
  const client = useQueryClient()
  const connection = useQuery(NotificationQueries.connection())
  const connected = connection.data?.connected === true
  const rules = useQuery(NotificationQueries.rules(connected))
  const events = useQuery(NotificationQueries.events(connected))
  const templates = useQuery(NotificationQueries.templates(connected))
  const [editing, setEditing] = useState<Editing>(null)
  const [removing, setRemoving] = useState<string | null>(null)
  const reload = () => {
    void client.invalidateQueries({ queryKey: notificationConnectionKeys.all })
    void client.invalidateQueries({ queryKey: notificationRuleKeys.all })
  }
  const save = async (id: string | null, body: Record<string, unknown>): Promise<boolean> => {
    try {
      await NotificationService.saveRule(id, body)
      void client.invalidateQueries({ queryKey: notificationRuleKeys.lists() })
      return true
    } catch {
      return false
    }
  }
  const remove = async (id: string) => {
    setRemoving(id)
    try {
      await NotificationService.deleteRule(id)
      void client.invalidateQueries({ queryKey: notificationRuleKeys.lists() })
    } catch {
      showToast('Failed to remove rule', 'error')
    } finally {
      setRemoving(null)
    }
  }
  const loadFailed = rules.isError || events.isError || templates.isError
  const labelOf = (eventType: string) => events.data?.find((event) => event.eventType === eventType)?.label ?? eventType
  return (
    <section className="sf-group sf-rules" aria-labelledby="sf-rules-title">
      <h3 id="sf-rules-title">Brisklane customer notifications</h3>
      {connection.isPending && <p role="status">Loading…</p>}
      {connection.isError && <Alert action={<Button size="sm" onClick={reload}>Try again</Button>}>Failed to load notification connection status</Alert>}
      {connection.data !== undefined && <NotificationConnection connection={connection.data} onChange={reload} />}
      {connected && loadFailed && <Alert action={<Button size="sm" onClick={reload}>Try again</Button>}>Failed to load notification settings</Alert>}
      {connected && rules.data !== undefined && events.data !== undefined && templates.data !== undefined && (
        <>
          {rules.data.length === 0 ? <p className="sf-note">No notification rules yet.</p> : (
            <ul className="sf-order" aria-label="Notification rules">
              {rules.data.map((rule) => (
                <li key={rule.id}>
                  <span className="sf-order__label">
                    <strong>{labelOf(rule.eventType)}</strong>
                    <span className="sf-note">{rule.deliveryChannel === Email ? 'E-mail' : `WhatsApp · ${rule.templateName}`}{rule.enabled ? '' : ' · disabled'}</span>
                  </span>
                  <Button size="sm" variant="ghost" aria-label={`Edit ${labelOf(rule.eventType)}`} onClick={() => { setEditing({ rule }) }}>Edit</Button>
                  <Button size="sm" variant="ghost" aria-label={`Remove ${labelOf(rule.eventType)}`} busy={removing === rule.id} onClick={() => void remove(rule.id)}>Remove</Button>
                </li>
              ))}
            </ul>
          )}
          <div>
            <Button size="sm" onClick={() => { setEditing({ rule: null }) }}>Add rule</Button>
          </div>
          {editing !== null && (
            <RuleDialog rule={editing.rule} events={events.data} templates={templates.data} taken={rules.data.map((rule) => rule.eventType)} onClose={() => { setEditing(null) }} onSave={save} />
          )}
        </>
      )}
    </section>
  )
}
