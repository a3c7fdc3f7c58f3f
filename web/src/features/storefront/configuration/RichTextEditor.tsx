import { EditorContent, useEditor, type Editor } from '@tiptap/react'
import StarterKit from '@tiptap/starter-kit'
import { Bold, Heading2, Italic, List, ListOrdered, Redo2, Undo2 } from 'lucide-react'
import { IconButton } from '../../../kit/Button.tsx'
import { cleanHtml } from './cleanHtml.ts'

const Tools: readonly { label: string; icon: typeof Bold; run: (editor: Editor) => void; active?: (editor: Editor) => boolean }[] = [
  { label: 'Bold', icon: Bold, run: (editor) => editor.chain().focus().toggleBold().run(), active: (editor) => editor.isActive('bold') },
  { label: 'Italic', icon: Italic, run: (editor) => editor.chain().focus().toggleItalic().run(), active: (editor) => editor.isActive('italic') },
  { label: 'Heading', icon: Heading2, run: (editor) => editor.chain().focus().toggleHeading({ level: 2 }).run(), active: (editor) => editor.isActive('heading', { level: 2 }) },
  { label: 'Bulleted list', icon: List, run: (editor) => editor.chain().focus().toggleBulletList().run(), active: (editor) => editor.isActive('bulletList') },
  { label: 'Numbered list', icon: ListOrdered, run: (editor) => editor.chain().focus().toggleOrderedList().run(), active: (editor) => editor.isActive('orderedList') },
  { label: 'Undo', icon: Undo2, run: (editor) => editor.chain().focus().undo().run() },
  { label: 'Redo', icon: Redo2, run: (editor) => editor.chain().focus().redo().run() },
]

// A rich-text field: what it is given is cleaned before the editor reads it,
// and what it hands back is cleaned again.
export function RichTextEditor({ label, initial, onChange }: { label: string; initial: string | null; onChange: (html: string) => void }) {
  const editor = useEditor({
    extensions: [StarterKit],
    content: cleanHtml(initial),
    editorProps: { attributes: { 'aria-label': label, role: 'textbox', 'aria-multiline': 'true', class: 'sf-rich__text' } },
    onUpdate: ({ editor: changed }) => { onChange(cleanHtml(changed.getHTML())) },
  })
  return (
    <div className="sf-rich">
      <div className="sf-rich__tools" role="toolbar" aria-label={`${label} formatting`}>
        {Tools.map((tool) => (
          <IconButton key={tool.label} size="sm" label={tool.label} icon={<tool.icon size={16} />} selected={tool.active ? tool.active(editor) : undefined} onClick={() => { tool.run(editor) }} />
        ))}
      </div>
      <EditorContent editor={editor} />
    </div>
  )
}
