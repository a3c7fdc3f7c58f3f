import { useState, type ReactNode } from 'react'
import { Field, Select } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { Toggle } from '../configuration/formParts.tsx'
import { Email, previewOf, ruleBody, ruleProblem, templateId, templateVariables, WhatsApp, type NotificationEvent, type NotificationRule, type RuleDraft, type Template } from './ruleModel.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

const draftOf = (rule: NotificationRule | null): RuleDraft => ({
  eventType: rule?.eventType ?? '',
  deliveryChannel: rule?.deliveryChannel ?? null,
  template: rule && rule.deliveryChannel === WhatsApp ? templateId({ name: rule.templateName, language: rule.templateLanguage }) : '',
  enabled: rule?.enabled ?? true,
  mappings: rule?.templateParameterMappings ?? [],
})

function Choice({ label, value, onChange, children }: { label: string; value: string; onChange: (next: string) => void; children: ReactNode }) {
  return (
    <Field label={label}>
      {({ id }) => <Select id={id} value={value} onChange={(event) => { onChange(event.target.value) }}>{children}</Select>}
    </Field>
  )
}

// One storefront event's notification: its channel and, for WhatsApp, its
// approved template with each variable mapped to one of the event's values.
export function RuleDialog({ rule, events, templates, taken, onClose, onSave }: {
  rule: NotificationRule | null
  events: readonly NotificationEvent[]
  templates: readonly Template[]
  // Events that already have a rule: one rule per event.
  taken: readonly string[]
  onClose: () => void
  onSave: (id: string | null, body: Record<string, unknown>) => Promise<boolean>
}) {
  const [draft, setDraft] = useState<RuleDraft>(() => draftOf(rule))
  const [problem, setProblem] = useState<string | null>(null)
  const [busy, setBusy] = useState(false)
  const event = events.find((each) => each.eventType === draft.eventType)
  const template = templates.find((each) => templateId(each) === draft.template)
  const offered = events.filter((each) => each.eventType === rule?.eventType || !taken.includes(each.eventType))
  const submit = async () => {
    const reason = ruleProblem(draft, events, templates)
    setProblem(reason)
    if (reason !== null) return
    setBusy(true)
    const saved = await onSave(rule?.id ?? null, ruleBody(draft, templates))
    setBusy(false)
    if (saved) onClose()
    else setProblem('Failed to save rule. Please try again.')
  }
  const mapped = (component: 'header' | 'body', position: number) => draft.mappings.find((each) => each.component === component && each.position === position)?.fieldKey ?? ''
  const map = (component: 'header' | 'body', position: number, fieldKey: string) => {
    setDraft((current) => ({ ...current, mappings: [...current.mappings.filter((each) => !(each.component === component && each.position === position)), { component, position, fieldKey }] }))
  }
  return (
    <FormDialog open onClose={onClose} title={rule === null ? 'Add notification rule' : 'Edit notification rule'} onSubmit={() => void submit()} busy={busy} error={problem}>
      <Choice
        label="Brisklane event"
        value={draft.eventType}
        onChange={(eventType) => {
          const chosen = events.find((each) => each.eventType === eventType)
          setDraft((current) => ({ ...current, eventType, mappings: [], deliveryChannel: chosen?.whatsAppOnly === true ? WhatsApp : current.deliveryChannel }))
        }}
      >
        <option value="">Choose an event…</option>
        {offered.map((each) => <option key={each.eventType} value={each.eventType}>{each.label}</option>)}
      </Choice>
      {event !== undefined && event.description !== '' && <p className="sf-note">{event.description}</p>}
      <Choice label="Delivered by" value={draft.deliveryChannel === null ? '' : String(draft.deliveryChannel)} onChange={(next) => { setDraft((current) => ({ ...current, deliveryChannel: next === '' ? null : Number(next) })) }}>
        <option value="">Choose a channel…</option>
        <option value={Email}>E-mail</option>
        <option value={WhatsApp}>WhatsApp</option>
      </Choice>
      {draft.deliveryChannel === Email && <p className="sf-note">Sent with the storefront’s notification e-mail to the customer and, when configured, the business contact.</p>}
      {draft.deliveryChannel === WhatsApp && (
        <>
          <Choice label="WhatsApp template" value={draft.template} onChange={(next) => { setDraft((current) => ({ ...current, template: next, mappings: [] })) }}>
            <option value="">Choose a template…</option>
            {templates.map((each) => <option key={templateId(each)} value={templateId(each)}>{`${isolatedText(each.name)} (${isolatedText(each.language)})`}</option>)}
          </Choice>
          {template !== undefined && templateVariables(template).map(({ component, position }) => (
            <Choice key={`${component}-${String(position)}`} label={`${component === 'header' ? 'Header' : 'Body'} variable {{${String(position)}}}`} value={mapped(component, position)} onChange={(fieldKey) => { map(component, position, fieldKey) }}>
              <option value="">Choose a value…</option>
              {(event?.fields ?? []).map((field) => <option key={field.key} value={field.key}>{field.label}</option>)}
            </Choice>
          ))}
          {template !== undefined && (
            <div className="sf-preview__body" aria-label="Message preview" role="group">
              {template.headerText !== '' && <strong>{previewOf(template.headerText, 'header', draft.mappings, event)}</strong>}
              <p>{previewOf(template.bodyText, 'body', draft.mappings, event)}</p>
              {template.footerText !== '' && <small>{template.footerText}</small>}
            </div>
          )}
        </>
      )}
      <Toggle label="Enabled" help="A disabled rule keeps its setup without sending." checked={draft.enabled} onChange={(enabled) => { setDraft((current) => ({ ...current, enabled })) }} />
    </FormDialog>
  )
}
