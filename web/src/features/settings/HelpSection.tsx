import { BookOpen, Bug, HelpCircle, Lightbulb, LifeBuoy } from 'lucide-react'
import { Card } from '../../kit/Card.tsx'

const Entries = [
  { label: 'Documentation', note: 'Guides for every area of Quillmar.', icon: BookOpen },
  { label: 'Contact Support', note: 'Reach the support team of your provider.', icon: LifeBuoy },
  { label: 'Report a Bug', note: 'Tell us what went wrong and when.', icon: Bug },
  { label: 'Feature Request', note: 'Suggest something Quillmar should do.', icon: Lightbulb },
  { label: 'FAQ', note: 'Answers to common questions.', icon: HelpCircle },
]

export function HelpSection() {
  return (
    <Card title="Help & Support">
      <ul className="settings-help">
        {Entries.map(({ label, note, icon: Icon }) => (
          <li key={label}>
            <Icon size={18} aria-hidden="true" />
            <div>
              <strong>{label}</strong>
              <p className="muted">{note}</p>
            </div>
          </li>
        ))}
      </ul>
    </Card>
  )
}
